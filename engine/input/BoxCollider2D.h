#pragma once
#include "engine/input/Collider2D.h"

namespace engine {

// A rectangle of `size` (local units) centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  const char* typeName() const override { return "BoxCollider2D"; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }
  bool overlapPoint(Vec2 world) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
