/*
 * Keeps a list of rectangles whose layout is out of date and reruns the layout components below
 * them. Marking climbs from the changed rectangle to the top of its chain of groups and queues
 * that root once. rebuildDirty later takes the queued roots and runs a calculate and a control
 * pass over each, per axis. While a rebuild runs, a shared flag makes new marks and immediate
 * requests return at once.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutProvider.h"

namespace engine {

namespace {
bool hasController(const GameObject& go, bool groupsOnly) {
  for (auto& c : go.components())
    if (auto* lc = dynamic_cast<LayoutController*>(c.get()))
      if (c->isActiveAndEnabled() && (!groupsOnly || lc->isLayoutGroup())) return true;
  return false;
}

RectTransform* parentRect(const RectTransform& rt) {
  GameObject* p = rt.gameObject()->parent();
  return p ? dynamic_cast<RectTransform*>(&p->transform()) : nullptr;
}

template <class F>
void forChildren(RectTransform& rt, F&& f) {
  GameObject* go = rt.gameObject();
  for (size_t i = 0; i < go->childCount(); ++i) {
    GameObject* c = go->child(i);
    if (!c->activeInHierarchy()) continue;
    if (auto* r = dynamic_cast<RectTransform*>(&c->transform())) f(*r);
  }
}
}  // namespace

std::vector<Ref<RectTransform>>& LayoutRebuilder::dirty() {
  static std::vector<Ref<RectTransform>> d;
  return d;
}

// If group A holds group B and B holds a text, marking the text queues A. The climb ends at the
// first parent without an enabled group. A rectangle with neither a controller of its own nor a
// group above it is not queued.
void LayoutRebuilder::markLayoutForRebuild(RectTransform& rt) {
  if (rebuilding_ || !rt.gameObject() || !rt.gameObject()->activeInHierarchy()) return;
  RectTransform* root = &rt;
  bool valid = hasController(*rt.gameObject(), false);
  for (RectTransform* p = parentRect(rt); p && hasController(*p->gameObject(), true); p = parentRect(*p)) {
    root = p;
    valid = true;
  }
  if (!valid) return;
  auto& d = dirty();
  if (std::none_of(d.begin(), d.end(), [&](auto& r) { return r.get() == root; })) d.emplace_back(root);
}

void LayoutRebuilder::markRectChanged(RectTransform& rt) { markLayoutForRebuild(rt); }

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& rt) {
  if (rebuilding_) return;
  rebuild(rt);
}

void LayoutRebuilder::rebuildDirty() {
  // A rebuild may move rectangles that mark more roots; run until quiet, with a bound against cycles.
  for (int round = 0; round < 8 && !dirty().empty(); ++round) {
    // The list is moved out so that marks made from here on land in a fresh one. The clear matters
    // because a moved-from vector has no guaranteed content.
    auto roots = std::move(dirty());
    dirty().clear();
    for (auto& r : roots)
      if (RectTransform* rt = r.get())
        if (rt->gameObject()->activeInHierarchy()) rebuild(*rt);
  }
}

// The whole horizontal axis is finished before the vertical one starts, so a height that depends
// on a width, as with wrapped text, is calculated from the width just set.
void LayoutRebuilder::rebuild(RectTransform& root) {
  rebuilding_ = true;
  calculate(root, RectTransform::Axis::Horizontal);
  control(root, RectTransform::Axis::Horizontal);
  calculate(root, RectTransform::Axis::Vertical);
  control(root, RectTransform::Axis::Vertical);
  rebuilding_ = false;
}

void LayoutRebuilder::calculate(RectTransform& rt, RectTransform::Axis axis) {
  // Children go first because a group sums up their sizes. Without an enabled group here, nothing
  // below can affect this rectangle's input, so the descent stops.
  if (hasController(*rt.gameObject(), true)) forChildren(rt, [&](RectTransform& c) { calculate(c, axis); });
  std::vector<Ref<Component>> providers;
  for (auto& c : rt.gameObject()->components())
    if (dynamic_cast<LayoutProvider*>(c.get()) && c->isActiveAndEnabled()) providers.emplace_back(c.get());
  // Refs are resolved again at each turn, so a provider that has gone null since the list was made
  // is skipped.
  for (auto& p : providers)
    if (auto* lp = dynamic_cast<LayoutProvider*>(p.get())) {
      if (axis == RectTransform::Axis::Horizontal)
        lp->calculateLayoutInputHorizontal();
      else
        lp->calculateLayoutInputVertical();
    }
}

void LayoutRebuilder::control(RectTransform& rt, RectTransform::Axis axis) {
  std::vector<LayoutController*> controllers;
  for (auto& c : rt.gameObject()->components())
    if (auto* lc = dynamic_cast<LayoutController*>(c.get()); lc && c->isActiveAndEnabled()) controllers.push_back(lc);
  // Controllers that size their own object run first, so a group on the same object places its
  // children in the new size. The partition is stable and otherwise keeps component order.
  std::stable_partition(controllers.begin(), controllers.end(), [](auto* c) { return c->controlsSelf(); });
  bool group = false;
  for (auto* lc : controllers) {
    group = group || lc->isLayoutGroup();
    if (axis == RectTransform::Axis::Horizontal)
      lc->setLayoutHorizontal();
    else
      lc->setLayoutVertical();
  }
  if (group) forChildren(rt, [&](RectTransform& c) { control(c, axis); });
}

}  // namespace engine
