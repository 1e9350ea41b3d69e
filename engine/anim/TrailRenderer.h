#pragma once
// Leaves a fading ribbon behind its moving object: a point is recorded whenever the object has moved
// minVertexDistance, and points older than `time` seconds drop off. Width and colour go from the
// start values at the object to the end values at the oldest point. time = 0 draws no trail.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {

class Sprite;

class TrailRenderer : public Component, public Drawable {
 public:
  TrailRenderer() : Drawable(this) {}
  const char* typeName() const override { return "TrailRenderer"; }

  float time = 5;
  float minVertexDistance = 0.1f;
  float startWidth = 1;
  float endWidth = 0;
  Color startColor = Color::white();
  Color endColor = Color::white().withAlpha(0);
  bool emitting = true;
  std::shared_ptr<Sprite> sprite;
  BlendMode blend = BlendMode::Normal;

  void clear() { points_.clear(); }
  // Recorded points (the object's current position is drawn in addition).
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec3 getPosition(int i) const;

  void draw(Painter& painter, const Camera& camera) override;

 protected:
  void onEnable() override { joinRenderQueue(); }
  void onDisable() override;
  void lateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    float born;
  };
  void dropExpired(float now);
  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
