/*
 * Static helpers that change a transform's world or local position, local scale, or world or local
 * Euler angles. The single-axis forms read the whole vector, alter one component and write the
 * whole vector back, because the transform is set by vector. Set forms replace a value and Add
 * forms offset the current one. Apart from the whole-vector setters, which pass their argument
 * straight on, they all work through the one static vector pos.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

// Set or add one or all components of a transform's placement.
class TransformExtension {
 public:
  // Position
  static void SetPosition(engine::Transform& t, engine::Vec3 v) { t.setPosition(v); }
  // World space: with the object at (1, 2, 3), a v of 5 writes (5, 2, 3).
  static void SetPositionX(engine::Transform& t, float v) { pos = t.position(); pos.x = v; t.setPosition(pos); }
  static void SetPositionY(engine::Transform& t, float v) { pos = t.position(); pos.y = v; t.setPosition(pos); }
  static void SetPositionZ(engine::Transform& t, float v) { pos = t.position(); pos.z = v; t.setPosition(pos); }
  // The offset is added to the world position, so it runs along the world axes whatever the
  // object's own rotation or parent.
  static void AddPosition(engine::Transform& t, engine::Vec3 v) { pos = t.position() + v; t.setPosition(pos); }
  static void AddPositionX(engine::Transform& t, float v) { pos = t.position(); pos.x += v; t.setPosition(pos); }
  static void AddPositionY(engine::Transform& t, float v) { pos = t.position(); pos.y += v; t.setPosition(pos); }
  static void AddPositionZ(engine::Transform& t, float v) { pos = t.position(); pos.z += v; t.setPosition(pos); }
  // LocalPosition
  static void SetLocalPosition(engine::Transform& t, engine::Vec3 v) { t.setLocalPosition(v); }
  // Local positions are relative to the parent, so the same v can land elsewhere in the world than
  // it would through SetPositionX.
  static void SetLocalPositionX(engine::Transform& t, float v) { pos = t.localPosition(); pos.x = v; t.setLocalPosition(pos); }
  static void SetLocalPositionY(engine::Transform& t, float v) { pos = t.localPosition(); pos.y = v; t.setLocalPosition(pos); }
  static void SetLocalPositionZ(engine::Transform& t, float v) { pos = t.localPosition(); pos.z = v; t.setLocalPosition(pos); }
  // The offset is in the parent's space and follows the parent's axes, not the object's own
  // rotation.
  static void AddLocalPosition(engine::Transform& t, engine::Vec3 v) { pos = t.localPosition() + v; t.setLocalPosition(pos); }
  static void AddLocalPositionX(engine::Transform& t, float v) { pos = t.localPosition(); pos.x += v; t.setLocalPosition(pos); }
  static void AddLocalPositionY(engine::Transform& t, float v) { pos = t.localPosition(); pos.y += v; t.setLocalPosition(pos); }
  static void AddLocalPositionZ(engine::Transform& t, float v) { pos = t.localPosition(); pos.z += v; t.setLocalPosition(pos); }
  // LocalScale
  static void SetLocalScale(engine::Transform& t, engine::Vec3 v) { t.setLocalScale(v); }
  // Only the local scale has helpers here; the size seen on screen also depends on the scales of
  // the parents.
  static void SetLocalScaleX(engine::Transform& t, float v) { pos = t.localScale(); pos.x = v; t.setLocalScale(pos); }
  static void SetLocalScaleY(engine::Transform& t, float v) { pos = t.localScale(); pos.y = v; t.setLocalScale(pos); }
  static void SetLocalScaleZ(engine::Transform& t, float v) { pos = t.localScale(); pos.z = v; t.setLocalScale(pos); }
  // Adds to the scale and doesn't multiply it: a scale of 2 with 0.5 added becomes 2.5, not 1.
  static void AddLocalScale(engine::Transform& t, engine::Vec3 v) { pos = t.localScale() + v; t.setLocalScale(pos); }
  // A negative v shrinks the axis, with no stop at zero: 1 plus -1.5 writes -0.5, which mirrors
  // the object.
  static void AddLocalScaleX(engine::Transform& t, float v) { pos = t.localScale(); pos.x += v; t.setLocalScale(pos); }
  static void AddLocalScaleY(engine::Transform& t, float v) { pos = t.localScale(); pos.y += v; t.setLocalScale(pos); }
  static void AddLocalScaleZ(engine::Transform& t, float v) { pos = t.localScale(); pos.z += v; t.setLocalScale(pos); }
  // EulerAngles
  static void SetEulerAngles(engine::Transform& t, engine::Vec3 v) { t.setEulerAngles(v); }
  // The other two angles are written back as eulerAngles reports them.
  static void SetEulerAnglesX(engine::Transform& t, float v) { pos = t.eulerAngles(); pos.x = v; t.setEulerAngles(pos); }
  static void SetEulerAnglesY(engine::Transform& t, float v) { pos = t.eulerAngles(); pos.y = v; t.setEulerAngles(pos); }
  static void SetEulerAnglesZ(engine::Transform& t, float v) { pos = t.eulerAngles(); pos.z = v; t.setEulerAngles(pos); }
  // Sums angles axis by axis, which in general isn't the same as turning the object by a second
  // rotation.
  static void AddEulerAngles(engine::Transform& t, engine::Vec3 v) { pos = t.eulerAngles() + v; t.setEulerAngles(pos); }
  // The sum isn't wrapped here: 350 plus 20 passes 370 to setEulerAngles.
  static void AddEulerAnglesX(engine::Transform& t, float v) { pos = t.eulerAngles(); pos.x += v; t.setEulerAngles(pos); }
  static void AddEulerAnglesY(engine::Transform& t, float v) { pos = t.eulerAngles(); pos.y += v; t.setEulerAngles(pos); }
  static void AddEulerAnglesZ(engine::Transform& t, float v) { pos = t.eulerAngles(); pos.z += v; t.setEulerAngles(pos); }
  // LocalEulerAngles
  static void SetLocalEulerAngles(engine::Transform& t, engine::Vec3 v) { t.setLocalEulerAngles(v); }
  // These angles are relative to the parent, so the object still turns along with it.
  static void SetLocalEulerAnglesX(engine::Transform& t, float v) { pos = t.localEulerAngles(); pos.x = v; t.setLocalEulerAngles(pos); }
  static void SetLocalEulerAnglesY(engine::Transform& t, float v) { pos = t.localEulerAngles(); pos.y = v; t.setLocalEulerAngles(pos); }
  static void SetLocalEulerAnglesZ(engine::Transform& t, float v) { pos = t.localEulerAngles(); pos.z = v; t.setLocalEulerAngles(pos); }
  static void AddLocalEulerAngles(engine::Transform& t, engine::Vec3 v) { pos = t.localEulerAngles() + v; t.setLocalEulerAngles(pos); }
  // Each call starts from the angle read back from the transform, so repeated calls add up.
  static void AddLocalEulerAnglesX(engine::Transform& t, float v) { pos = t.localEulerAngles(); pos.x += v; t.setLocalEulerAngles(pos); }
  static void AddLocalEulerAnglesY(engine::Transform& t, float v) { pos = t.localEulerAngles(); pos.y += v; t.setLocalEulerAngles(pos); }
  static void AddLocalEulerAnglesZ(engine::Transform& t, float v) { pos = t.localEulerAngles(); pos.z += v; t.setLocalEulerAngles(pos); }

 private:
  // Scratch space shared by all the helpers. Each one overwrites it before use, so nothing carries
  // over between calls, but being a single static it requires that calls never overlap on
  // different threads.
  static inline engine::Vec3 pos{};
};

}  // namespace game
