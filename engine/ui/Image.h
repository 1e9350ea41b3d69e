#pragma once
#include <memory>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutProvider.h"

namespace engine {

class Sprite;

// A sprite in the rectangle: stretched (Simple), 9-sliced by the sprite's border (Sliced), or partly
// drawn by a fill amount (Filled: horizontal, vertical or radial from an origin, see FillMethod).
// Without a sprite it is a plain rectangle of its colour. The grey look draws it desaturated.
class Image : public Graphic, public FillTarget, public LayoutProvider {
 public:
  enum class Type { Simple, Sliced, Filled };

  const char* typeName() const override { return "Image"; }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s);
  // Drawn instead of the sprite while set (a button's pressed look).
  const std::shared_ptr<Sprite>& overrideSprite() const { return override_; }
  void setOverrideSprite(std::shared_ptr<Sprite> s) { override_ = std::move(s); }
  const std::shared_ptr<Sprite>& activeSprite() const { return override_ ? override_ : sprite_; }

  Type type() const { return type_; }
  void setType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  // See FillMethod for what each origin number means per method.
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int o) { fillOrigin_ = o; }
  float fillAmount() const override { return fillAmount_; }
  void setFillAmount(float f) override { fillAmount_ = clamp01(f); }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool v) { fillClockwise_ = v; }
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool v) { fillCenter_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool v) { preserveAspect_ = v; }
  bool grey() const { return grey_; }
  void setGrey(bool v) { grey_ = v; }

  // Makes the rectangle the sprite's own size (and stops it stretching with the anchors).
  void setNativeSize();
  // The rectangle actually drawn in local units (smaller than the rect with preserveAspect).
  Rect drawnRect() const;

  void drawGraphic(Painter& painter, const Affine2& toTarget, float alpha) override;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> override_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  bool grey_ = false;
};

}  // namespace engine
