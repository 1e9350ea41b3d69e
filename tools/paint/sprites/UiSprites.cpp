/*
 * Draws the user interface sprites with cairo and adds them to a SpriteTable, giving a name, a
 * size and a drawing callback for each. The local helpers hold the shared looks: two panels, a
 * button with two states and a three-stop background gradient. addUiSprites supplies the sizes and
 * colours, and its callbacks hand the drawing context on to the helpers. Later shapes cover
 * earlier ones, so shadows and lips are drawn before the faces and highlights that sit on them.
 */
#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

void panel(cairo_t* cr, double w, double h) {
  // At 140 by 140 the body is 120 by 120, with 8 units free above and 12 below, where the shadow
  // is shifted down by 4. The gradient runs from 8 to h - 12, the body's own top and bottom, so
  // change the insets and the gradient together.
  Shape body = roundedRect(10, 8, w - 20, h - 20, 26);
  softShadow(cr, body, 0, 4, 6, {0.2, 0.05, 0.15, 0.45});
  fillLinear(cr, body, {0, 8}, {0, h - 12},
             {{0, Rgba::hex(0xfffaf0)}, {0.5, Rgba::hex(0xfff0da)}, {1, Rgba::hex(0xfbdcb8)}});
  outline(cr, body, Rgba::hex(0xb8683c), 3);
  innerOutline(cr, body, {1, 1, 1, 0.85}, 3.5);
  innerShadow(cr, body, 0, -3, 4, Rgba::hex(0xd99a62).withAlpha(0.35));
}

void panelInner(cairo_t* cr, double w, double h) {
  Shape body = roundedRect(2, 2, w - 4, h - 4, 14);
  fill(cr, body, Rgba::hex(0xc98452).withAlpha(0.22));
  innerShadow(cr, body, 0, 2.5, 3, Rgba::hex(0x7a3c14).withAlpha(0.45));
  outline(cr, body, {1, 1, 1, 0.6}, 1.2);
}

struct ButtonColor {
  const char* name;
  Rgba light;
  Rgba base;
  Rgba lip;
};

// A pill on a darker lip; pressed moves the face down onto the lip.
void button(cairo_t* cr, double w, const ButtonColor& c, bool pressed) {
  const double r = 22;
  const double faceH = 50;
  // The lip stays at 8, so a raised face at 3 shows 5 units of lip below it and a pressed one at 7
  // shows 1. The gradient, sheen and highlight are placed from this value and move with the face.
  double top = pressed ? 7 : 3;
  Shape lip = roundedRect(4, 8, w - 8, faceH, r);
  Shape face = roundedRect(4, top, w - 8, faceH, r);
  softShadow(cr, lip, 0, 2, 2.5, {0, 0, 0, pressed ? 0.3 : 0.4});
  fill(cr, lip, c.lip);
  outline(cr, lip, c.lip.darker(0.35), 2);
  Rgba faceTop = pressed ? c.light.darker(0.08) : c.light;
  Rgba faceBase = pressed ? c.base.darker(0.1) : c.base;
  fillLinear(cr, face, {0, top}, {0, top + faceH}, {{0, faceTop}, {0.55, faceBase}, {1, faceBase.darker(0.12)}});
  outline(cr, face, c.lip.darker(0.35), 2);
  Shape sheen = roundedRect(12, top + 4, w - 24, faceH * 0.38, 14);
  gloss(cr, face, sheen, top + 4, top + 4 + faceH * 0.38, pressed ? 0.35 : 0.6, 0.08);
  fill(cr, ellipse(20, top + 11, 5, 2.6, -20), {1, 1, 1, pressed ? 0.5 : 0.8});
}

void background(cairo_t* cr, double w, double h, Rgba top, Rgba mid, Rgba bottom) {
  fillLinear(cr, rect(0, 0, w, h), {0, 0}, {0, h}, {{0, top}, {0.55, mid}, {1, bottom}});
}

}  // namespace

void addUiSprites(SpriteTable& t) {
  // Soft vertical gradients, stretched to the screen.
  t.add({"bg_lobby", 8, 256, {0.5, 0.5}, {0, 0, 0, 0}, [](cairo_t* cr, double w, double h) {
           background(cr, w, h, Rgba::hex(0x63c4f2), Rgba::hex(0xa3e0f0), Rgba::hex(0xfbe7b0));
         }});
  t.add({"bg_game", 8, 256, {0.5, 0.5}, {0, 0, 0, 0}, [](cairo_t* cr, double w, double h) {
           background(cr, w, h, Rgba::hex(0x6a3fb0), Rgba::hex(0xb4569e), Rgba::hex(0xf0956a));
         }});

  t.add({"ui_panel", 140, 140, {0.5, 0.5}, {38, 40, 38, 36}, panel});
  t.add({"ui_panel_inner", 80, 80, {0.5, 0.5}, {20, 20, 20, 20}, panelInner});

  const double w = 124;
  const double h = 64;
  const ButtonColor colors[] = {
      {"green", Rgba::hex(0x9af05e), Rgba::hex(0x3fbf2c), Rgba::hex(0x217f18)},
      {"blue", Rgba::hex(0x7fd4ff), Rgba::hex(0x2b87ee), Rgba::hex(0x1550b0)},
      {"orange", Rgba::hex(0xffd060), Rgba::hex(0xff8c14), Rgba::hex(0xb8530a)},
      {"red", Rgba::hex(0xff8c7e), Rgba::hex(0xe8333c), Rgba::hex(0x98111f)},
  };
  for (const ButtonColor& c : colors) {
    std::string name = std::string("ui_button_") + c.name;
    // The colour is captured by value because the array is local to this function. The height is
    // ignored: button() ends its lip at 58, which fits the 64 given here.
    t.add({name, w, h, {0.5, 0.5}, {30, 30, 30, 30}, [c](cairo_t* cr, double cw, double) { button(cr, cw, c, false); }});
    t.add({name + "_pressed", w, h, {0.5, 0.5}, {30, 30, 30, 30},
           [c](cairo_t* cr, double cw, double) { button(cr, cw, c, true); }});
  }
  const ButtonColor grey{"disabled", Rgba::hex(0xe2e2e2), Rgba::hex(0xa9a9a9), Rgba::hex(0x6e6e6e)};
  t.add({"ui_button_disabled", w, h, {0.5, 0.5}, {30, 30, 30, 30},
         [grey](cairo_t* cr, double cw, double) { button(cr, cw, grey, false); }});
}

}  // namespace paint
