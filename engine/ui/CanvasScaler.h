#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Sets its canvas's scale factor from the screen size. With ScaleWithScreenSize and
// MatchWidthOrHeight the factor blends (in log space) between screen width / reference width (match 0)
// and screen height / reference height (match 1); Expand takes the smaller ratio, Shrink the larger.
// Switched off, the canvas goes back to scale 1.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  const char* typeName() const override { return "CanvasScaler"; }
  // A template's reference resolution is at least this many pixels each way: a smaller one would scale
  // its interface up tens of times (and every text surface with it).
  static constexpr float kMinReferenceSide = 160;

  ScaleMode uiScaleMode() const { return mode_; }
  void setUiScaleMode(ScaleMode m) { mode_ = m; }
  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 r) { reference_ = r; }
  ScreenMatchMode screenMatchMode() const { return match_; }
  void setScreenMatchMode(ScreenMatchMode m) { match_ = m; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void setMatchWidthOrHeight(float m) { matchWidthOrHeight_ = clamp01(m); }
  // ConstantPixelSize: the factor itself.
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float s) { scaleFactor_ = s > 0 ? s : scaleFactor_; }

  float scaleFor(Vec2 screenSize) const;

 protected:
  bool receivesFrameCalls() const override { return false; }

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  Vec2 reference_{800, 600};
  ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
  float scaleFactor_ = 1;
};

}  // namespace engine
