/*
 * Takes a screen point into a rectangle's local units by inverting its mapping to the screen, and
 * tests hits there, so rotated and scaled rectangles work too.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<Vec2> RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen,
                                                                             const Camera* camera) {
  Affine2 m = camera ? camera->localToScreen(rt) : Affine2::fromMatrix(rt.localToWorldMatrix());
  // A zero determinant, as from a scale of 0 on one axis, has no inverse; the hit test then
  // answers false.
  if (m.a * m.d - m.b * m.c == 0) return std::nullopt;
  return m.inverse().apply(screen);
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen, const Camera* camera) {
  auto local = screenPointToLocalPointInRectangle(rt, screen, camera);
  return local && rt.rect().contains(*local);
}

}  // namespace engine
