#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Runs the layout groups and size fitters whose input changed, once a frame before drawing
// (and at once on request). Each pass works on the topmost rectangle of a chain of groups:
// sizes are gathered children first, then rectangles set parents first, width before height.
class LayoutRebuilder {
 public:
  static void markLayoutForRebuild(RectTransform& rt);
  // A rectangle changed size: whatever lays out it or its children must run again.
  static void markRectChanged(RectTransform& rt);
  static void forceRebuildLayoutImmediate(RectTransform& rt);
  static void rebuildDirty();
  static bool pending() { return !dirty().empty(); }
  static void clear() { dirty().clear(); }

 private:
  static std::vector<Ref<RectTransform>>& dirty();
  static void rebuild(RectTransform& root);
  static void calculate(RectTransform& rt, RectTransform::Axis axis);
  static void control(RectTransform& rt, RectTransform::Axis axis);
  static inline bool rebuilding_ = false;
};

}  // namespace engine
