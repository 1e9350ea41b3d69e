#pragma once

namespace game {

// The kinds of sliding banner; only the update banner is opened.
enum class BannerType { BannerNone = -1, BannerUpdate = 0, GettingToken = 1, CompleteQuest = 2, Max = 3 };

}  // namespace game
