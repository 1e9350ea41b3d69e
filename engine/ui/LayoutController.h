#pragma once

namespace engine {

// A component that sets rectangles during a layout rebuild: its own (a size fitter) or its children's (a layout group).
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void setLayoutHorizontal() = 0;
  virtual void setLayoutVertical() = 0;
  // Controllers of their own object run before the ones that place children.
  virtual bool controlsSelf() const { return false; }
  // Children of an object with a group are laid out with it.
  virtual bool isLayoutGroup() const { return false; }
};

}  // namespace engine
