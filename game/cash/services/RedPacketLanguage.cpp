/*
 * Shortens large point amounts for display by rounding them to ten-thousands and adding a
 * localized unit.
 */
#include "game/cash/services/RedPacketLanguage.h"

#include <cmath>
#include <cstdio>

#include "game/foundation/LocalizeUtil.h"

namespace game {

std::string RedPacketLanguage::GetMoneToTenThousand(int money) {
  if (money < 10000) return std::to_string(money);
  char buf[64];
  // Rounds in hundredths of the unit: 12345 becomes 123, then "1.23"; 99999 becomes 1000, then
  // "10.00".
  std::snprintf(buf, sizeof buf, "%.2f", std::round(money / 100.0) / 100.0);
  std::string text = buf;
  // "{0:#.##}": no trailing zeros, no trailing point.
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + LocalizeUtil::GetText("wheel_quize_16");
}

}  // namespace game
