#pragma once
#include <string>

namespace game {

// Amounts of points as the cash screens write them.
class RedPacketLanguage {
 public:
  // Up to 9999 as it is; from 10000 in ten-thousands (at most two decimals) with the unit text.
  static std::string GetMoneToTenThousand(int money);
};

}  // namespace game
