/*
 * Declares a component that resizes its own rectangle, each axis on its own. Setting a mode,
 * enabling and disabling only request a rebuild; the two layout overrides do the sizing through
 * one shared helper.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Sizes its own rectangle to what its components (a text, a layout group) ask for.
class ContentSizeFitter : public Component, public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  const char* typeName() const override { return "ContentSizeFitter"; }

  FitMode horizontalFit() const { return fit_[0]; }
  void setHorizontalFit(FitMode m);
  FitMode verticalFit() const { return fit_[1]; }
  void setVerticalFit(FitMode m);

  void setLayoutHorizontal() override { fitAlong(RectTransform::Axis::Horizontal); }
  void setLayoutVertical() override { fitAlong(RectTransform::Axis::Vertical); }
  bool controlsSelf() const override { return true; }

 protected:
  void onEnable() override { setDirty(); }
  void onDisable() override { setDirty(); }
  bool receivesFrameCalls() const override { return false; }

 private:
  void fitAlong(RectTransform::Axis axis);
  void setDirty();
  // Indexed by the axis cast to int, so Horizontal must be 0 and Vertical 1. A new fitter leaves
  // both sizes alone.
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
