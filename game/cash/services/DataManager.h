#pragma once
#include <string>

namespace game {

// The cash layer's device-side counters. Only the per-network count of watched rewarded
// advertisements is here so far.
class DataManager {
 public:
  // Whether the network's counter (the preference "<network>count") is below its limit; no schedule
  // resets the counters.
  static bool IsRemainAdCount(const std::string& network);
  static void UpdateAdTimes(const std::string& network);
  static int AdCount(const std::string& network);
  static void ResetTimes();
};

}  // namespace game
