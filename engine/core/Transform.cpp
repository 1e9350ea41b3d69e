/*
 * Stores each object's local placement and derives its world placement through the chain of
 * parents. Local setters mark the subtree dirty, and localToWorldMatrix rebuilds the cached matrix
 * at the next read; position comes from that cache, while rotation and lossyScale walk the parents
 * on every call. World setters convert into the parent's space and end in the local ones.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::markDirty() {
  if (dirty_) return;  // a dirty node's subtree is already dirty
  dirty_ = true;
  GameObject* go = gameObject();
  for (size_t i = 0; i < go->childCount(); ++i) go->child(i)->transform().markDirty();
}

void Transform::setLocalPosition(Vec3 p) {
  pos_ = p;
  markDirty();
}

void Transform::setLocalEulerAngles(Vec3 e) {
  euler_ = e;
  rot_ = Quat::euler(e);
  markDirty();
}

void Transform::setLocalRotation(Quat q) {
  rot_ = q.normalized();
  // Derived back from the quaternion, so these can differ from angles set earlier for the same
  // turn.
  euler_ = rot_.eulerAngles();
  markDirty();
}

void Transform::setLocalScale(Vec3 s) {
  scale_ = s;
  markDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Mat4 local = Mat4::trs(pos_, rot_, scale_);
    Transform* p = parent();
    // Reading the parent's matrix cleans the ancestors first; markDirty relies on this when it
    // stops at a dirty node.
    world_ = p ? p->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const {
  const Mat4& m = localToWorldMatrix();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::setPosition(Vec3 p) {
  Transform* par = parent();
  // Under an unrotated, unscaled parent at x = 10, world x = 12 is stored as local 2.
  setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
  Quat q = rot_;
  for (Transform* p = parent(); p; p = p->parent()) q = p->rot_ * q;
  // Parents multiply from the left; quaternion products depend on order.
  return q;
}

void Transform::setRotation(Quat q) {
  Transform* par = parent();
  setLocalRotation(par ? par->rotation().inverse() * q : q);
}

// A plain product per axis, so skew from rotated parents with uneven scale does not show.
Vec3 Transform::lossyScale() const {
  Vec3 s = scale_;
  for (Transform* p = parent(); p; p = p->parent()) s = Vec3::scale(s, p->scale_);
  return s;
}

// An own-axes delta is rotated but not scaled: 1 along x moves one world unit even at scale 2.
void Transform::translate(Vec3 delta, bool worldSpace) {
  if (worldSpace)
    setPosition(position() + delta);
  else
    setPosition(position() + transformDirection(delta));
}

void Transform::rotate(Vec3 eulerDegrees) { setLocalRotation(rot_ * Quat::euler(eulerDegrees)); }

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = gameObject();
  GameObject* target = newParent ? newParent->gameObject() : nullptr;
  if (target == go->parent()) return;
  // A cycle would make every walk up the parents endless.
  for (GameObject* a = target; a; a = a->parent())
    if (a == go) return;  // cannot become its own descendant
  // Read before the move, since these values depend on the old parents.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = go->activeInHierarchy();
  go->moveTo(target, -1);
  // A flag already set would make markDirty return at once, so clear it to force the walk through
  // the subtree.
  dirty_ = false;
  markDirty();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3::one();
    // World scale 6 under a parent scale of 2 becomes local 3; a zero parent axis keeps the world
    // value instead of dividing.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    setLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  onHierarchyChanged();
  bool parentActive = target ? target->activeInHierarchy() : true;
  // Refreshes only when the effective state changes, as when an active object moves under an
  // inactive parent.
  if (wasActive != (parentActive && go->activeSelf())) go->refreshActive(parentActive);
}

size_t Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::getChild(size_t index) const {
  GameObject* c = gameObject()->child(index);
  return c ? &c->transform() : nullptr;
}

int Transform::siblingIndex() const {
  GameObject* go = gameObject();
  GameObject* p = go->parent();
  if (p) {
    for (size_t i = 0; i < p->childCount(); ++i)
      if (p->child(i) == go) return static_cast<int>(i);
    return 0;
  }
  auto& roots = World::current().roots();
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i].get() == go) return static_cast<int>(i);
  return 0;
}

void Transform::setSiblingIndex(int index) {
  GameObject* go = gameObject();
  go->moveTo(go->parent(), index);
  onHierarchyChanged();
}

Transform* Transform::find(std::string_view path) const {
  GameObject* g = gameObject()->find(path);
  return g ? &g->transform() : nullptr;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

// Counts a transform as a child of itself; null gives false.
bool Transform::isChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

void Transform::copyFrom(const Transform& other) {
  pos_ = other.pos_;
  euler_ = other.euler_;
  rot_ = other.rot_;
  scale_ = other.scale_;
  // The matrix is not copied, as it must be rebuilt under this object's own parent.
  dirty_ = true;
}

}  // namespace engine
