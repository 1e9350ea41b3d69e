/*
 * Turns a screen size into a canvas scale factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::scaleFor(Vec2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float w = screen.x / reference_.x, h = screen.y / reference_.y;
  switch (match_) {
    case ScreenMatchMode::Expand: return std::min(w, h);
    case ScreenMatchMode::Shrink: return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Averaging logarithms lets opposite ratios cancel: w 2, h 0.5 and match 0.5 give exp2(0) = 1,
  // where a plain average gives 1.25.
  return std::exp2(lerp(std::log2(w), std::log2(h), matchWidthOrHeight_));
}

}  // namespace engine
