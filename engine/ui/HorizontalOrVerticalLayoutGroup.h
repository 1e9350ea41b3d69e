#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column: spacing between them, their sizes set by the group when it
// controls them (from min, preferred and flexible sizes), stretched across when forced to expand.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float s);
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void setChildForceExpandWidth(bool v);
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void setChildForceExpandHeight(bool v);
  bool childControlWidth() const { return control_[0]; }
  void setChildControlWidth(bool v);
  bool childControlHeight() const { return control_[1]; }
  void setChildControlHeight(bool v);

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void calcAlongAxis(int axis);
  void setChildrenAlongAxis(int axis);

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes childSizes(RectTransform& child, int axis) const;

  bool vertical_;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
};

}  // namespace engine
