#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Placement of a game object in its parent: 3D local position, Euler rotation, scale.
class Transform : public Component {
 public:
  const char* typeName() const override { return "Transform"; }

  Vec3 localPosition() const { return pos_; }
  void setLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return euler_; }
  void setLocalEulerAngles(Vec3 e);
  Quat localRotation() const { return rot_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
  Vec3 lossyScale() const;

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vec3 transformPoint(Vec3 p) const { return localToWorldMatrix().transformPoint(p); }
  Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().transformPoint(p); }
  Vec3 transformVector(Vec3 v) const { return localToWorldMatrix().transformVector(v); }
  Vec3 inverseTransformVector(Vec3 v) const { return worldToLocalMatrix().transformVector(v); }
  Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  // Moves along the object's own axes, as an offset of its local position turned by its rotation.
  void translate(Vec3 delta, bool worldSpace = false);
  void rotate(Vec3 eulerDegrees);

  Transform* parent() const;
  void setParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const;
  Transform* getChild(size_t index) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(-1); }
  Transform* find(std::string_view path) const;
  Transform* root() const;
  bool isChildOf(const Transform* other) const;

  // Copies the local placement of another transform (used when a transform is swapped for a subclass).
  virtual void copyFrom(const Transform& other);

 protected:
  bool receivesFrameCalls() const override { return false; }
  // Called after the parent or the sibling order changed.
  virtual void onHierarchyChanged() {}
  void markDirty();

 private:
  friend class GameObject;
  Vec3 pos_{};
  Vec3 euler_{};
  Quat rot_{};
  Vec3 scale_{1, 1, 1};
  mutable Mat4 world_;
  mutable bool dirty_ = true;
};

}  // namespace engine
