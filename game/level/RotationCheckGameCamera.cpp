/*
 * Checks the screen's shape every frame, so a rotation or a resized window takes effect without
 * any event.
 */
#include "game/level/RotationCheckGameCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

void RotationCheckGameCamera::update() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const bool landscape = engine::Screen::width() > engine::Screen::height();
  // Portrait corrects any other size, but landscape replaces only the exact portrait size; a
  // landscape size of 400 would be left alone.
  if (!landscape && cam->orthographicSize() != kPortraitSize)
    cam->setOrthographicSize(kPortraitSize);
  else if (landscape && cam->orthographicSize() == kPortraitSize)
    cam->setOrthographicSize(kLandscapeSize);
}

}  // namespace game
