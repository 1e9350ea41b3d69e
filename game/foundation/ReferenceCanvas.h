#pragma once
#include "engine/core/Math.h"

namespace game {

// The game's reference canvas: 640 x 1136 portrait, points in pixels from its top-left corner with y
// down. It is fitted whole into the screen and centred, so a reference point (a scripted tap, a swipe
// length) means the same place and distance in any window size. Screen points are pixels from the
// lower-left corner, y up, as the engine's input and cameras use them.
class ReferenceCanvas {
 public:
  static constexpr float kWidth = 640;
  static constexpr float kHeight = 1136;

  // Screen pixels per reference pixel.
  static float Scale();
  static engine::Vec2 ToScreen(engine::Vec2 reference);
  static engine::Vec2 FromScreen(engine::Vec2 screen);
  // A screen distance (a pointer's travel) in reference pixels.
  static float ScreenToReferenceLength(float screenLength) { return screenLength / Scale(); }
};

}  // namespace game
