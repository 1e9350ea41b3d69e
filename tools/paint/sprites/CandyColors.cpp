/*
 * Keeps the shades used to paint the six candies in one shared table, where a colour's position is
 * its id.
 */
#include "tools/paint/sprites/CandyColors.h"

namespace paint {

const std::array<CandyColor, 6>& candyColors() {
  // Built on the first call and kept until the program ends, so references to its entries stay
  // valid.
  static const std::array<CandyColor, 6> colors{{
      {"red", Rgba::hex(0xe8263c), Rgba::hex(0xff8a86), Rgba::hex(0x7c0a1c)},
      {"orange", Rgba::hex(0xff8416), Rgba::hex(0xffc978), Rgba::hex(0x9a3d02)},
      {"yellow", Rgba::hex(0xffcf12), Rgba::hex(0xfff6a0), Rgba::hex(0xa26a00)},
      {"green", Rgba::hex(0x34c23a), Rgba::hex(0xb4f58a), Rgba::hex(0x0f621b)},
      {"blue", Rgba::hex(0x2a86ff), Rgba::hex(0x9ad8ff), Rgba::hex(0x0b3791)},
      {"purple", Rgba::hex(0xa544e2), Rgba::hex(0xe6aaff), Rgba::hex(0x4f137f)},
  }};
  return colors;
}

}  // namespace paint
