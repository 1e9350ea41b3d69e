#pragma once

namespace game {

// The small stored record of analytics data, kept as JSON under the preference key "Analytics".
struct AnalyticsLocalData {
  int successiveWinCount = 0;
};

}  // namespace game
