#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/TweenTargets.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Painter;

// Base of everything a canvas draws in its rectangle: a colour, a tint that selectables fade,
// and whether it catches pointer raycasts. Canvases draw graphics in hierarchy order.
class Graphic : public Component, public ColorTarget {
 public:
  Color color() const override { return color_; }
  void setColor(const Color& c) override;
  // The selectable's state colour, multiplied with the colour when drawn.
  Color tint() const { return tint_; }
  void setTint(const Color& c) { tint_ = c; }
  // Shown or faded out without touching the colour (a toggle's checkmark).
  float fadeAlpha() const { return fadeAlpha_; }
  void setFadeAlpha(float a) { fadeAlpha_ = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;

  // Draws it with the mesh effects of its object applied (what canvases call).
  void draw(Painter& painter, const Affine2& toTarget, float alpha);
  // Draws through toTarget (local units to target pixels); alpha is that of the alpha groups above.
  virtual void drawGraphic(Painter& painter, const Affine2& toTarget, float alpha) = 0;
  // Whether a point in local units hits it (inside its rectangle by default).
  virtual bool raycastHit(Vec2 local) const;

  // Drawn colour: colour times tint, with the fade and the groups' alpha.
  Color drawColor(float alpha) const { return drawColorOf(color_, alpha); }
  // The same for another colour in place of its own (what a mesh effect leaves).
  Color drawColorOf(const Color& own, float alpha) const;
  // How many target pixels one local unit covers (for crisp text).
  static float pixelsPerUnit(const Affine2& toTarget);

 protected:
  virtual void onColorChanged() {}
  bool receivesFrameCalls() const override { return false; }
  // Layout sizes changed (a new sprite, a new text).
  void setLayoutDirty();

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  float fadeAlpha_ = 1;
  bool raycastTarget_ = true;
};

}  // namespace engine
