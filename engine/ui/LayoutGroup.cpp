/*
 * Gathers the children a group places, stores its size totals per axis and turns alignment into
 * positions. New padding or alignment queues a rebuild through LayoutRebuilder instead of moving
 * children at once. In a rebuild the horizontal input step must come first, since it fills the
 * child list that later steps read.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform& LayoutGroup::rectTransform() const { return static_cast<RectTransform&>(transform()); }

void LayoutGroup::setPadding(RectOffset p) {
  padding_ = p;
  setDirty();
}

void LayoutGroup::setChildAlignment(TextAnchor a) {
  alignment_ = a;
  setDirty();
}

void LayoutGroup::setDirty() {
  if (!gameObject()) return;
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void LayoutGroup::onDisable() {
  // The parent's group may depend on this one's sizes.
  if (GameObject* p = gameObject()->parent())
    if (auto* rt = dynamic_cast<RectTransform*>(&p->transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

// The list is made afresh here and not in the vertical step, so both axes work on the same
// children. A disabled LayoutElement cannot take its object out of the layout.
void LayoutGroup::calculateLayoutInputHorizontal() {
  children_.clear();
  GameObject* go = gameObject();
  for (size_t i = 0; i < go->childCount(); ++i) {
    GameObject* c = go->child(i);
    if (!c->activeInHierarchy()) continue;
    auto* rt = dynamic_cast<RectTransform*>(&c->transform());
    if (!rt) continue;
    auto* le = c->getComponent<LayoutElement>();
    if (le && le->isActiveAndEnabled() && le->ignoreLayout()) continue;
    children_.push_back(rt);
  }
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_[axis] = {min, preferred, flexible};
}

float LayoutGroup::alignmentOnAxis(int axis) const {
  return axis == 0 ? horizontalAlignment(alignment_) : verticalAlignmentFromTop(alignment_);
}

// With a width of 200, padding of 10 left and 20 right, content of 110 and an alignment of 0.5,
// the surplus is 60 and the start is 10 + 30 = 40. Content that is too large makes the surplus
// negative, which moves the start back unless the alignment is 0.
float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  float available = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
  float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) const {
  // Placing the child puts both its anchors on one edge, so sizeDelta becomes its whole size
  // there.
  float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
  setChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
  child.setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
