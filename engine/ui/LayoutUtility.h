#pragma once
#include "engine/ui/RectTransform.h"

namespace engine {

// Reads the layout sizes an object's components give (see LayoutProvider).
class LayoutUtility {
 public:
  using Axis = RectTransform::Axis;
  static float minSize(const RectTransform& rt, Axis axis);
  // Never below the min size.
  static float preferredSize(const RectTransform& rt, Axis axis);
  static float flexibleSize(const RectTransform& rt, Axis axis);
  static float minWidth(const RectTransform& rt) { return minSize(rt, Axis::Horizontal); }
  static float preferredWidth(const RectTransform& rt) { return preferredSize(rt, Axis::Horizontal); }
  static float minHeight(const RectTransform& rt) { return minSize(rt, Axis::Vertical); }
  static float preferredHeight(const RectTransform& rt) { return preferredSize(rt, Axis::Vertical); }
};

}  // namespace engine
