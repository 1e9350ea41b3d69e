#pragma once
// Base of the 2D colliders the point test looks at. Colliders live in their object's z = 0 plane and
// follow its transform (position, rotation about z, scale).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o) { offset_ = o; }
  // Whether the world point (x, y) lies inside.
  virtual bool overlapPoint(Vec2 world) const = 0;

  // Enabled colliders on active objects, in the order they were enabled.
  static const std::vector<Collider2D*>& all();
  uint64_t enableSequence() const { return sequence_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  bool receivesFrameCalls() const override { return false; }

 private:
  Vec2 offset_{};
  uint64_t sequence_ = 0;
};

}  // namespace engine
