/*
 * Converts a sprite's size to whole pixels, rounding halves up: 12.25 units become 25.
 */
#include "tools/paint/SpriteDef.h"

#include <cmath>

namespace paint {

int SpriteDef::pixelWidth() const { return static_cast<int>(std::lround(width * kPixelsPerUnit)); }

int SpriteDef::pixelHeight() const { return static_cast<int>(std::lround(height * kPixelsPerUnit)); }

}  // namespace paint
