/*
 * Gives layout groups their common state and answers the size queries of LayoutProvider from it. A
 * derived group computes its totals in the calculate steps and stores them with
 * setLayoutInputForAxis; the width and height getters then return them to whatever lays out this
 * object. The setLayout steps that derived groups supply can read the same totals, the child list
 * and the start offset to place the children.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Base of the groups that place their active children (those not marked to ignore layout).
class LayoutGroup : public Component, public LayoutProvider, public LayoutController {
 public:
  using Axis = RectTransform::Axis;

  RectOffset padding() const { return padding_; }
  void setPadding(RectOffset p);
  TextAnchor childAlignment() const { return alignment_; }
  void setChildAlignment(TextAnchor a);

  void calculateLayoutInputHorizontal() override;
  float minWidth() const override { return total_[0].min; }
  float preferredWidth() const override { return total_[0].preferred; }
  float flexibleWidth() const override { return total_[0].flexible; }
  float minHeight() const override { return total_[1].min; }
  float preferredHeight() const override { return total_[1].preferred; }
  float flexibleHeight() const override { return total_[1].flexible; }
  bool isLayoutGroup() const override { return true; }

 protected:
  void onEnable() override { setDirty(); }
  void onDisable() override;
  bool receivesFrameCalls() const override { return false; }

  RectTransform& rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  // Axis 0 is horizontal and 1 vertical, here and in the other methods that take an int axis; it
  // indexes total_ without a check.
  void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float alignmentOnAxis(int axis) const;
  // Where content of this size (padding excluded) starts along an axis, from the left or top edge.
  float startOffset(int axis, float requiredSpaceWithoutPadding) const;
  void setChildAlongAxis(RectTransform& child, int axis, float pos) const;
  void setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
  float totalMin(int axis) const { return total_[axis].min; }
  float totalPreferred(int axis) const { return total_[axis].preferred; }
  float totalFlexible(int axis) const { return total_[axis].flexible; }
  void setDirty();

 private:
  struct Totals {
    float min = 0, preferred = 0, flexible = 0;
  };
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  // Plain pointers that do not own the children, valid as of the last horizontal input step.
  std::vector<RectTransform*> children_;
  // Starts at zero, so a group that has not been calculated yet answers 0, which counts as a real
  // size, and not the negative value that says nothing.
  Totals total_[2];
};

}  // namespace engine
