#pragma once
#include "engine/core/Color.h"

namespace engine {

// What tweens can drive on drawing components, without the tween engine knowing each class.
// Sprite renderers, images and texts are colour targets; alpha groups are alpha targets; images are fill targets.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color color() const = 0;
  virtual void setColor(const Color& c) = 0;
};

class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float alpha() const = 0;
  virtual void setAlpha(float a) = 0;
};

class FillTarget {
 public:
  virtual ~FillTarget() = default;
  virtual float fillAmount() const = 0;
  virtual void setFillAmount(float f) = 0;
};

}  // namespace engine
