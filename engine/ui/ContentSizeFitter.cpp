/*
 * Keeps a fit mode per axis, requests a layout rebuild when a mode is set, and resizes the
 * rectangle one axis at a time when the layout callbacks run.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::setHorizontalFit(FitMode m) {
  fit_[0] = m;
  setDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode m) {
  fit_[1] = m;
  setDirty();
}

void ContentSizeFitter::setDirty() {
  // A mode may be set before the component has an object; there is no transform to mark then.
  if (!gameObject()) return;
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void ContentSizeFitter::fitAlong(RectTransform::Axis axis) {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  FitMode mode = fit_[static_cast<int>(axis)];
  if (!rt || mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::minSize(*rt, axis) : LayoutUtility::preferredSize(*rt, axis);
  rt->setSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
