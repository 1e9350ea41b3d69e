/*
 * Projects the stored points to screen pixels, measures the distance along them, and hands
 * LineStrip one point each with width, colour and texture position taken from that distance.
 * Reading an index out of range gives a zero vector.
 */
#include "engine/anim/LineRenderer.h"

#include <cmath>

#include "engine/anim/LineStrip.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

Vec3 LineRenderer::getPosition(int i) const {
  return i >= 0 && i < positionCount() ? positions_[static_cast<size_t>(i)] : Vec3{};
}

void LineRenderer::setPosition(int i, Vec3 p) {
  // An index out of range is ignored; the list does not grow.
  if (i >= 0 && i < positionCount()) positions_[static_cast<size_t>(i)] = p;
}

void LineRenderer::draw(Painter& painter, const Camera& camera) {
  if (positions_.size() < 2) return;
  Mat4 toScreen = camera.worldToScreenMatrix();
  // The object's matrix stands on the right, so it is applied before the camera's.
  if (!useWorldSpace) toScreen = toScreen * transform().localToWorldMatrix();
  float pixelsPerUnit = LineStrip::pixelsPerUnit(camera);
  std::vector<Vec2> screen;
  std::vector<float> along{0};
  for (const Vec3& p : positions_) {
    screen.push_back(toScreen.transformPoint(p).xy());
    if (screen.size() > 1) along.push_back(along.back() + Vec2::distance(screen[screen.size() - 2], screen.back()));
  }
  // Avoids dividing by zero when all points coincide.
  float total = along.back() > 0 ? along.back() : 1;
  std::vector<LinePoint> pts;
  for (size_t i = 0; i < screen.size(); ++i) {
    float t = along[i] / total;
    pts.push_back({screen[i], 0.5f * lerp(startWidth, endWidth, t) * pixelsPerUnit, Color::lerp(startColor, endColor, t), t});
  }
  LineStrip::draw(painter, pts, loop, sprite.get(), blend);
}

}  // namespace engine
