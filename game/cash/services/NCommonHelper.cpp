/*
 * Formats a duration as clock text, dropping the hours when they are zero and the seconds when the
 * type is not 0.
 */
#include "game/cash/services/NCommonHelper.h"

#include <cstdio>

namespace game {

std::string NCommonHelper::ConvertToTime(int seconds, int type) {
  if (seconds < 0) seconds = 0;
  // With type 0, 3725 gives "01:02:05" and 125 gives "02:05"; with another type they give "01:02"
  // and "02".
  const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  char buf[48];
  if (h > 0) {
    if (type == 0)
      std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    else
      std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
  } else if (type == 0) {
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  } else {
    std::snprintf(buf, sizeof buf, "%02d", m);
  }
  return buf;
}

}  // namespace game
