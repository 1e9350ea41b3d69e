#pragma once
#include <array>
#include <string>

#include "tools/paint/Rgba.h"

namespace paint {

// The six candy colours in colour-id order (0 red .. 5 purple).
struct CandyColor {
  std::string name;
  Rgba base;
  Rgba light;
  Rgba dark;
};

const std::array<CandyColor, 6>& candyColors();

}  // namespace paint
