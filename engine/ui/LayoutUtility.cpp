/*
 * Answers what size an object wants by asking its enabled LayoutProvider components and settling
 * on one value per property. Objects whose components say nothing get 0.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutProvider.h"

namespace engine {

namespace {
// The highest priority wins even with a smaller value: 50 at priority 0 against 30 at priority 1
// gives 30. On equal priority the larger value wins. Zero is a valid answer, while a negative one
// is passed over and leaves the choice to lower priorities.
float property(const RectTransform& rt, const std::function<float(const LayoutProvider&)>& get, float fallback) {
  float best = fallback;
  int bestPriority = -1000000;
  for (auto& c : rt.gameObject()->components()) {
    auto* p = dynamic_cast<const LayoutProvider*>(c.get());
    if (!p || !c->isActiveAndEnabled()) continue;
    float v = get(*p);
    if (v < 0) continue;
    int priority = p->layoutPriority();
    if (priority > bestPriority) {
      best = v;
      bestPriority = priority;
    } else if (priority == bestPriority && v > best) {
      best = v;
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::minSize(const RectTransform& rt, Axis axis) {
  if (axis == Axis::Horizontal) return property(rt, [](auto& p) { return p.minWidth(); }, 0);
  return property(rt, [](auto& p) { return p.minHeight(); }, 0);
}

// A min of 80 with a preferred size of 50 gives 80.
float LayoutUtility::preferredSize(const RectTransform& rt, Axis axis) {
  if (axis == Axis::Horizontal)
    return std::max(minSize(rt, axis), property(rt, [](auto& p) { return p.preferredWidth(); }, 0));
  return std::max(minSize(rt, axis), property(rt, [](auto& p) { return p.preferredHeight(); }, 0));
}

float LayoutUtility::flexibleSize(const RectTransform& rt, Axis axis) {
  if (axis == Axis::Horizontal) return property(rt, [](auto& p) { return p.flexibleWidth(); }, 0);
  return property(rt, [](auto& p) { return p.flexibleHeight(); }, 0);
}

}  // namespace engine
