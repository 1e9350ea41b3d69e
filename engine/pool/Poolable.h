#pragma once

namespace engine {

class ObjectPool;

// Components of pooled objects implement this to hear when their object is handed out and taken back.
// The hand-out hook reaches the active components of the object and of the objects below it; the
// return hook reaches all of them, switched off ones too, so a piece returned while off still resets.
class Poolable {
 public:
  virtual ~Poolable() = default;
  // After the object was placed and activated.
  virtual void onSpawned(ObjectPool& /*pool*/) {}
  // Before the object is deactivated and put away (its tweens and routines stop then).
  virtual void onDespawned(ObjectPool& /*pool*/) {}
};

}  // namespace engine
