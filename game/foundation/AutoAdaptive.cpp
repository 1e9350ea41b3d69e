/*
 * Sets the camera's orthographic size once, at start, and only on narrow screens.
 */
#include "game/foundation/AutoAdaptive.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

float AutoAdaptive::SizeFor(float aspect) { return aspect > 0 && aspect < kNarrowAspect ? 309.85916f / aspect : 0; }

void AutoAdaptive::start() {
  auto* cam = getComponent<engine::Camera>();
  if (!cam || engine::Screen::height() <= 0) return;
  float size = SizeFor(static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()));
  if (size > 0) cam->setOrthographicSize(size);
}

}  // namespace game
