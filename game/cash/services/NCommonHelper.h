#pragma once
#include <string>

namespace game {

// Count-down texts of the cash screens. Only the time format is here so far.
class NCommonHelper {
 public:
  // From one hour on "HH:MM:SS" (hours at least two digits), below "MM:SS"; a type other than 0
  // leaves out the seconds.
  static std::string ConvertToTime(int seconds, int type);
};

}  // namespace game
