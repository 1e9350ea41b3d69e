/*
 * Records where the object has been in lateUpdate and draws those points as a ribbon in draw.
 * Points are kept oldest first, which both the expiry and the drawing order build on.
 */
#include "engine/anim/TrailRenderer.h"

#include "engine/anim/LineStrip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

// An index out of range gives a zero vector, which looks the same as a point recorded at the
// origin.
Vec3 TrailRenderer::getPosition(int i) const {
  return i >= 0 && i < positionCount() ? points_[static_cast<size_t>(i)].position : Vec3{};
}

// Forgetting the points keeps a later enable from drawing a ribbon back to the old place.
void TrailRenderer::onDisable() {
  leaveRenderQueue();
  points_.clear();
}

void TrailRenderer::dropExpired(float now) {
  std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
}

void TrailRenderer::lateUpdate() {
  float now = Time::time();
  // Runs before the emitting check, so an existing trail still runs out after emission stops.
  dropExpired(now);
  if (!emitting || time <= 0) return;
  Vec3 here = transform().position();
  if (points_.empty() || Vec3::distance(points_.back().position, here) >= minVertexDistance) points_.push_back({here, now});
}

void TrailRenderer::draw(Painter& painter, const Camera& camera) {
  float now = Time::time();
  if (time <= 0) return;
  std::vector<Vec3> world;
  std::vector<float> ages;
  world.push_back(transform().position());
  ages.push_back(0);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    float age = now - it->born;
    // Ages only grow from here on, as the walk goes from newest to oldest.
    if (age >= time) break;
    // A segment of zero length has no direction to give the ribbon a width.
    if (Vec3::distance(it->position, world.back()) <= 0) continue;
    world.push_back(it->position);
    ages.push_back(age);
  }
  if (world.size() < 2) return;
  Mat4 toScreen = camera.worldToScreenMatrix();
  float pixelsPerUnit = LineStrip::pixelsPerUnit(camera);
  std::vector<LinePoint> pts;
  for (size_t i = 0; i < world.size(); ++i) {
    // Fades by age, not by place in the ribbon: with time 5, a point 2.5 s old has t = 0.5, so
    // widths 1 to 0 give 0.5, passed on as a half width of 0.25 times the pixel scale.
    float t = clamp01(ages[i] / time);
    pts.push_back({toScreen.transformPoint(world[i]).xy(), 0.5f * lerp(startWidth, endWidth, t) * pixelsPerUnit,
                   Color::lerp(startColor, endColor, t), t});
  }
  LineStrip::draw(painter, pts, false, sprite.get(), blend);
}

}  // namespace engine
