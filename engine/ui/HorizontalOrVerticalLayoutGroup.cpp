#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::setSpacing(float s) {
  spacing_ = s;
  setDirty();
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth(bool v) {
  forceExpand_[0] = v;
  setDirty();
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight(bool v) {
  forceExpand_[1] = v;
  setDirty();
}
void HorizontalOrVerticalLayoutGroup::setChildControlWidth(bool v) {
  control_[0] = v;
  setDirty();
}
void HorizontalOrVerticalLayoutGroup::setChildControlHeight(bool v) {
  control_[1] = v;
  setDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(RectTransform& child,
                                                                                        int axis) const {
  ChildSizes s{};
  if (!control_[axis]) {
    s.min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    s.preferred = s.min;
    s.flexible = 0;
  } else {
    auto a = static_cast<RectTransform::Axis>(axis);
    s.min = LayoutUtility::minSize(child, a);
    s.preferred = LayoutUtility::preferredSize(child, a);
    s.flexible = LayoutUtility::flexibleSize(child, a);
  }
  if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis) {
  RectOffset p = padding();
  float combinedPadding = axis == 0 ? p.horizontal() : p.vertical();
  float totalMinV = combinedPadding, totalPref = combinedPadding, totalFlex = 0;
  bool alongOtherAxis = vertical_ ^ (axis == 1);
  for (RectTransform* child : rectChildren()) {
    ChildSizes s = childSizes(*child, axis);
    if (alongOtherAxis) {
      totalMinV = std::max(s.min + combinedPadding, totalMinV);
      totalPref = std::max(s.preferred + combinedPadding, totalPref);
      totalFlex = std::max(s.flexible, totalFlex);
    } else {
      totalMinV += s.min + spacing_;
      totalPref += s.preferred + spacing_;
      totalFlex += s.flexible;
    }
  }
  if (!alongOtherAxis && !rectChildren().empty()) {
    totalMinV -= spacing_;
    totalPref -= spacing_;
  }
  totalPref = std::max(totalMinV, totalPref);
  setLayoutInputForAxis(totalMinV, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis) {
  Rect r = rectTransform().rect();
  float size = axis == 0 ? r.width : r.height;
  RectOffset p = padding();
  float align = alignmentOnAxis(axis);
  bool alongOtherAxis = vertical_ ^ (axis == 1);
  if (alongOtherAxis) {
    float inner = size - (axis == 0 ? p.horizontal() : p.vertical());
    for (RectTransform* child : rectChildren()) {
      ChildSizes s = childSizes(*child, axis);
      float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = startOffset(axis, required);
      if (control_[axis]) {
        setChildAlongAxis(*child, axis, start, required);
      } else {
        float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        setChildAlongAxis(*child, axis, start + (required - own) * align);
      }
    }
    return;
  }
  float pos = axis == 0 ? p.left : p.top;
  float flexMultiplier = 0;
  float surplus = size - totalPreferred(axis);
  if (surplus > 0) {
    if (totalFlexible(axis) == 0)
      pos = startOffset(axis, totalPreferred(axis) - (axis == 0 ? p.horizontal() : p.vertical()));
    else
      flexMultiplier = surplus / totalFlexible(axis);
  }
  float minMaxLerp = 0;
  if (totalMin(axis) != totalPreferred(axis))
    minMaxLerp = clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
  for (RectTransform* child : rectChildren()) {
    ChildSizes s = childSizes(*child, axis);
    float childSize = lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
    if (control_[axis]) {
      setChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      setChildAlongAxis(*child, axis, pos + (childSize - own) * align);
    }
    pos += childSize + spacing_;
  }
}

}  // namespace engine
