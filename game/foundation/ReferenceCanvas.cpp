/*
 * Maps points between the canvas and the window by one uniform scale about their two centres.
 */
#include "game/foundation/ReferenceCanvas.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace game {

float ReferenceCanvas::Scale() {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // A window without size counts as scale 1, which also keeps FromScreen from dividing by zero.
  if (w <= 0 || h <= 0) return 1;
  // The smaller ratio keeps the whole canvas visible: 1280 x 1136 gives min(2, 1) = 1.
  return std::min(w / kWidth, h / kHeight);
}

engine::Vec2 ReferenceCanvas::ToScreen(engine::Vec2 reference) {
  const float s = Scale();
  const float cx = static_cast<float>(engine::Screen::width()) / 2, cy = static_cast<float>(engine::Screen::height()) / 2;
  // y is subtracted because the axes run opposite ways: in a 640 x 1136 window (0, 0) becomes (0,
  // 1136).
  return {cx + (reference.x - kWidth / 2) * s, cy - (reference.y - kHeight / 2) * s};
}

engine::Vec2 ReferenceCanvas::FromScreen(engine::Vec2 screen) {
  const float s = Scale();
  const float cx = static_cast<float>(engine::Screen::width()) / 2, cy = static_cast<float>(engine::Screen::height()) / 2;
  return {kWidth / 2 + (screen.x - cx) / s, kHeight / 2 - (screen.y - cy) / s};
}

}  // namespace game
