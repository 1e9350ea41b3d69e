#pragma once
#include "engine/input/Collider2D.h"

namespace engine {

// A circle of `radius` (local units) around the offset; the radius grows with the larger of the
// object's x and y scale, so it stays a circle.
class CircleCollider2D : public Collider2D {
 public:
  const char* typeName() const override { return "CircleCollider2D"; }
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }
  bool overlapPoint(Vec2 world) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
