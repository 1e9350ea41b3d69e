/*
 * Computes a rectangle from its anchors, pivot and sizeDelta within the parent's rectangle, and
 * keeps anchored positions steady when either changes. Each rectangle caches its parent's
 * rectangle, and the anchored position is the local position measured from a reference point in
 * that cache. Setters go through changeRect, which passes a changed rectangle down to the children
 * and marks the layout for a rebuild. Changes of parent or of enabled state mark the parents
 * concerned as well.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
  GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? dynamic_cast<RectTransform*>(&p->transform()) : nullptr;
}

// Read from the parent on first use, then kept until parentResized replaces it or a copy or change
// of hierarchy drops it.
Rect RectTransform::parentRect() const {
  if (!parentKnown_) {
    RectTransform* p = parentRectTransform();
    parentRect_ = p ? p->rect() : Rect{};
    parentKnown_ = true;
  }
  return parentRect_;
}

// A parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20 give a width of 220. With the
// pivot at 0.5, x is -110, as the origin is the pivot.
Rect RectTransform::rect() const {
  Rect pr = parentRect();
  Vec2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point between the anchors at the pivot's fraction. For a parent from -200 to 200, anchors 0
// and 1 and a pivot of 0.25, it lies at x = -100.
Vec2 RectTransform::referencePoint(const Rect& parent) const {
  Vec2 a{lerp(anchorMin_.x, anchorMax_.x, pivot_.x), lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return {parent.x + parent.width * a.x, parent.y + parent.height * a.y};
}

Vec2 RectTransform::anchoredPosition() const { return localPosition().xy() - referencePoint(parentRect()); }

void RectTransform::setAnchoredPosition(Vec2 p) {
  Vec2 at = referencePoint(parentRect()) + p;
  setLocalPosition({at.x, at.y, localPosition().z});
}

Vec3 RectTransform::anchoredPosition3D() const {
  Vec2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vec3 p) {
  Vec2 at = referencePoint(parentRect()) + p.xy();
  setLocalPosition({at.x, at.y, p.z});
}

template <class F>
void RectTransform::changeRect(F&& change) {
  // The anchored position is read under the old values and written back under the new ones, so the
  // local position moves instead.
  Vec2 ap = anchoredPosition();
  Rect before = rect();
  // Children must cache the old rectangle before it changes. One that first read it afterwards
  // would measure its anchored position from the new rectangle and not follow the change.
  prepareChildren();
  change();
  setAnchoredPosition(ap);
  Rect after = rect();
  // A new pivot shifts the origin of the rectangle, so it reaches the children even when the size
  // stays the same.
  if (after != before) {
    notifyChildren(after);
    rectChanged();
  }
}

void RectTransform::parentResized(const Rect& r) {
  // This has to be read before parentRect_ is replaced, because it is measured from the old parent
  // rectangle.
  Vec2 ap = anchoredPosition();
  Rect before = rect();
  prepareChildren();
  parentRect_ = r;
  parentKnown_ = true;
  setAnchoredPosition(ap);
  Rect after = rect();
  // A child whose anchors meet keeps its size when the parent is resized, so the change does not
  // spread below it.
  if (after != before) {
    notifyChildren(after);
    rectChanged();
  }
}

void RectTransform::prepareChildren() const {
  GameObject* go = gameObject();
  if (!go) return;
  for (size_t i = 0; i < go->childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(&go->child(i)->transform())) c->parentRect();
}

void RectTransform::notifyChildren(const Rect& r) {
  GameObject* go = gameObject();
  for (size_t i = 0; i < go->childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(&go->child(i)->transform())) c->parentResized(r);
}

void RectTransform::rectChanged() { LayoutRebuilder::markRectChanged(*this); }

void RectTransform::setAnchorMin(Vec2 v) {
  if (v != anchorMin_) changeRect([&] { anchorMin_ = v; });
}

void RectTransform::setAnchorMax(Vec2 v) {
  if (v != anchorMax_) changeRect([&] { anchorMax_ = v; });
}

void RectTransform::setPivot(Vec2 v) {
  if (v != pivot_) changeRect([&] { pivot_ = v; });
}

void RectTransform::setSizeDelta(Vec2 v) {
  if (v != sizeDelta_) changeRect([&] { sizeDelta_ = v; });
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2::scale(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vec2::scale(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

// Moves the lower-left corner and leaves the upper-right one in place. With a size of 100, pivot
// 0.5 and anchored position 0, going from -50 to -30 gives a size of 80 and a position of 10, so
// the upper corner stays at 50.
void RectTransform::setOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  Vec2 ap = anchoredPosition();
  setSizeDelta(sizeDelta_ - offset);
  setAnchoredPosition(ap + Vec2::scale(offset, Vec2{1 - pivot_.x, 1 - pivot_.y}));
}

void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  // Saved first so that the shift is added to the position from before the resize; weighting it by
  // the pivot holds the lower-left corner still.
  Vec2 ap = anchoredPosition();
  setSizeDelta(sizeDelta_ + offset);
  setAnchoredPosition(ap + Vec2::scale(offset, pivot_));
}

std::array<Vec3, 4> RectTransform::localCorners() const {
  Rect r = rect();
  return {Vec3{r.xMin(), r.yMin(), 0}, Vec3{r.xMin(), r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0},
          Vec3{r.xMax(), r.yMin(), 0}};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  auto c = localCorners();
  const Mat4& m = localToWorldMatrix();
  for (auto& p : c) p = m.transformPoint(p);
  return c;
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  int a = static_cast<int>(axis);
  Vec2 sd = sizeDelta_;
  // What the anchors span is taken off: a size of 300 in a parent of 400 with anchors 0 and 1
  // needs a sizeDelta of -100.
  along(sd, a) = size - along(parentRect().size(), a) * (along(anchorMax_, a) - along(anchorMin_, a));
  setSizeDelta(sd);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vec2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
  along(amin, a) = anchor;
  along(amax, a) = anchor;
  along(sd, a) = size;
  Vec2 ap = anchoredPosition();
  // From the top or right edge, positions run negative into the parent. An inset of 10, a size of
  // 40 and a pivot of 0.5 give -30, which puts the near side at -10. The other axis keeps its
  // value.
  along(ap, a) = end ? -inset - size * (1 - along(pivot_, a)) : inset + size * along(pivot_, a);
  changeRect([&] {
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
  });
  // Must follow changeRect, which restores the old anchored position at its end.
  setAnchoredPosition(ap);
}

void RectTransform::copyFrom(const Transform& other) {
  Transform::copyFrom(other);
  if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
    anchorMin_ = r->anchorMin_;
    anchorMax_ = r->anchorMax_;
    pivot_ = r->pivot_;
    sizeDelta_ = r->sizeDelta_;
  }
  // The copy may have another parent, so the cached rectangle cannot be kept.
  parentKnown_ = false;
}

void RectTransform::onEnable() {
  lastParent_ = gameObject()->parent();
  if (RectTransform* p = parentRectTransform()) LayoutRebuilder::markLayoutForRebuild(*p);
}

void RectTransform::onDisable() {
  if (RectTransform* p = parentRectTransform()) LayoutRebuilder::markLayoutForRebuild(*p);
}

// Both the former and the new parent are marked, since one loses a child and the other gains one.
// lastParent_ is the sole record of the former parent by now.
void RectTransform::onHierarchyChanged() {
  parentKnown_ = false;
  if (GameObject* old = lastParent_.get())
    if (auto* p = dynamic_cast<RectTransform*>(&old->transform())) LayoutRebuilder::markLayoutForRebuild(*p);
  lastParent_ = gameObject()->parent();
  if (RectTransform* p = parentRectTransform()) LayoutRebuilder::markLayoutForRebuild(*p);
  LayoutRebuilder::markLayoutForRebuild(*this);
}

}  // namespace engine
