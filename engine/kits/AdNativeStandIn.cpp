/*
 * Draws a make-believe native advertisement out of plain UI objects, from a layout of rectangles.
 * show makes the view, stores the spec and calls build, which makes the panel, then a child for
 * each layout part, fills it by its part name, and adds the tape and the close button last. A
 * click changes nothing in the view itself: it runs a callback of the spec, and the owner calls
 * hide. The helpers at the top turn pointer input off on what they make, so the two buttons have
 * to turn it on again.
 */
#include "engine/kits/AdNativeStandIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/kits/StandInView.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

const Color kInk = Color::rgba8(0x2a, 0x22, 0x30);

// A rectangle at (x, y) from its parent's top-left corner, in pixels.
void place(RectTransform& rt, float x, float y, float w, float h) {
  rt.setAnchorMin({0, 1});
  rt.setAnchorMax({0, 1});
  rt.setPivot({0, 1});
  rt.setSizeDelta({w, h});
  // Layout y grows downwards from the top edge while anchored y grows upwards, hence the sign: y =
  // 20 becomes -20, and a negative y puts the rectangle above the parent's top edge.
  rt.setAnchoredPosition({x, -y});
}

// The parent's rectangle less `inset` pixels on every side.
void fill(RectTransform& rt, float inset) {
  rt.setAnchorMin({0, 0});
  rt.setAnchorMax({1, 1});
  // With the anchors on the parent's corners the size is a difference from the parent's: an inset
  // of 6 in a parent 100 wide gives 100 - 12 = 88.
  rt.setSizeDelta({-2 * inset, -2 * inset});
  rt.setAnchoredPosition({0, 0});
}

// A square of `side` pixels in the middle of the parent.
void centre(RectTransform& rt, float side) {
  rt.setAnchorMin({0.5f, 0.5f});
  rt.setAnchorMax({0.5f, 0.5f});
  rt.setSizeDelta({side, side});
  rt.setAnchoredPosition({0, 0});
}

GameObject* child(GameObject* parent, const std::string& name) {
  auto* go = GameObject::create(name, parent);
  go->layer = parent->layer;
  // rectOf dereferences this component without a check, so it takes only objects that have one, as
  // those made here do.
  go->addComponent<RectTransform>();
  return go;
}

RectTransform& rectOf(GameObject* go) { return *go->getComponent<RectTransform>(); }

Image* picture(GameObject* go, const char* sprite, const Color& color, bool sliced) {
  auto* image = go->addComponent<Image>();
  image->setSprite(Sprites::load(sprite));
  if (sliced) image->setType(Image::Type::Sliced);
  image->setColor(color);
  // Off by default, so that a picture lying over a button does not catch the click meant for it.
  image->setRaycastTarget(false);
  return image;
}

Text* words(GameObject* go, const std::string& text, int size, const Color& color, TextAnchor anchor) {
  auto* label = go->addComponent<Text>();
  // Sizes worked out from small rectangles can come to almost nothing or below zero; 8 is the
  // least that is set.
  label->setFontSize(std::max(size, 8));
  label->setColor(color);
  label->setAlignment(anchor);
  label->setHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
  label->setRaycastTarget(false);
  label->setText(text);
  return label;
}

float shorterSide(const NativeAdLayout::Element& e) { return static_cast<float>(std::min(e.width, e.height)); }

}  // namespace

AdNativeStandIn* AdNativeStandIn::show(Spec spec) {
  auto* native = makeStandInView<AdNativeStandIn>(kTemplate);
  if (!native) return nullptr;
  // build reads the layout, caption and density from spec_, so the spec has to be in place first.
  native->spec_ = std::move(spec);
  native->build();
  return native;
}

void AdNativeStandIn::hide() { World::current().destroy(gameObject()); }

// The part's rectangle in its background colour: plain, or the sprite tinted by it.
GameObject* AdNativeStandIn::makePart(GameObject* parent, const NativeAdLayout::Element& e, const char* sprite) {
  auto* go = child(parent, e.part);
  place(rectOf(go), static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.width),
        static_cast<float>(e.height));
  if (sprite) {
    picture(go, sprite, NativeAdLayout::color(e.background), true);
  } else {
    // Every part gets an Image in either branch; fillPart relies on that when it makes the
    // call-to-action clickable.
    auto* image = go->addComponent<Image>();
    image->setColor(NativeAdLayout::color(e.background));
    image->setRaycastTarget(false);
  }
  return go;
}

namespace {

// What each part shows in place of the advertiser's: `size` is its text size in pixels, `margin` its inset.
struct PartLook {
  GameObject* part;
  const NativeAdLayout::Element& e;
  int size;
  Color ink;
  float margin;
};

void badge(const PartLook& p) {
  auto* frame = child(p.part, "Badge");
  fill(rectOf(frame), p.margin);
  picture(frame, "ui_panel_standin_frame", p.ink, true);
  // The kit's text is about as tall as the badge: the letters are set to fit inside the frame.
  const float room = static_cast<float>(p.e.height) - 2 * p.margin;
  // With a height of 30 and a margin of 6 the room is 18, and 0.6 of it cut to a whole number is
  // 10, so a kit text size of 24 becomes 10 while one of 9 stays.
  auto* letters = child(frame, "Label");
  fill(rectOf(letters), 0);
  words(letters, "AD", std::min(p.size, static_cast<int>(room * 0.6f)), p.ink, TextAnchor::MiddleCenter);
}

void appIcon(const PartLook& p) {
  auto* icon = child(p.part, "Icon");
  // The icon stays square in an oblong part: 100 by 80 with a margin of 6 gives a side of 80 - 12
  // = 68.
  centre(rectOf(icon), shorterSide(p.e) - 2 * p.margin);
  picture(icon, "icon_standin_app", Color::white(), false);
}

void mainImage(const PartLook& p) {
  auto* screen = child(p.part, "Screen");
  fill(rectOf(screen), p.margin);
  picture(screen, "ui_panel_standin_screen", Color::white(), true);
  auto* play = child(screen, "Play");
  centre(rectOf(play), shorterSide(p.e) * 0.45f);
  picture(play, "icon_standin_play", Color::white(), false);
}

Text* label(const PartLook& p, const std::string& text, float inset, TextAnchor anchor) {
  auto* go = child(p.part, "Label");
  fill(rectOf(go), inset);
  return words(go, text, p.size, p.ink, anchor);
}

}  // namespace

// The advertiser's content, drawn as what it would be: a badge, an app icon, a picture, texts, a button.
void AdNativeStandIn::fillPart(GameObject* part, const NativeAdLayout::Element& e) {
  const float density = spec_.layout.density;
  // The rectangles are used as the layout gives them; only the text size and the 3-unit margin are
  // scaled by density here. At density 1.5 a text size of 15 comes to 22.5, cut to 22, and the
  // margin to 4.5. A part whose name matches none of the cases below keeps just its background.
  const PartLook look{part, e, static_cast<int>(static_cast<float>(e.textSize) * density),
                      NativeAdLayout::color(e.textColor), 3 * density};
  if (e.part == "logo") {
    badge(look);
  } else if (e.part == "icon") {
    appIcon(look);
  } else if (e.part == "image") {
    mainImage(look);
  } else if (e.part == "title") {
    label(look, "App name", look.margin, TextAnchor::MiddleCenter);
  } else if (e.part == "description") {
    label(look, "The advertised app's description would be here.", 2 * look.margin, TextAnchor::UpperLeft);
  } else if (e.part == "cta") {
    part->getComponent<Image>()->setRaycastTarget(true);
    // The listener holds a Ref and tests it, so a click that arrives once the view is gone does
    // nothing.
    part->addComponent<Button>()->onClick.addListener([self = Ref<AdNativeStandIn>(this)] {
      if (self && self->spec_.clicked) self->spec_.clicked();
    });
    label(look, "Install", look.margin, TextAnchor::MiddleCenter);
  }
}

// The stand-in mark across the panel's top edge, and the close button on its corner.
void AdNativeStandIn::markPanel(GameObject* panel) {
  const float w = static_cast<float>(spec_.layout.panel.width);
  const float tapeHeight = w * 0.06f;
  auto* tape = child(panel, "Tape");
  // The tape straddles the top edge. For a panel 1000 wide it is 60 tall and 600 wide, starts at x
  // = 200 and reaches from 30 above the edge to 30 below it.
  place(rectOf(tape), w * 0.2f, -tapeHeight / 2, w * 0.6f, tapeHeight);
  picture(tape, "ui_panel_standin_tape", Color::white(), true);
  auto* tapeLabel = child(tape, "Label");
  fill(rectOf(tapeLabel), 2);
  auto* mark = words(tapeLabel, "AD STAND-IN · " + spec_.caption, static_cast<int>(tapeHeight * 0.55f),
                     Color::white(), TextAnchor::MiddleCenter);
  mark->setOutline(true);
  mark->setOutlineColor(kInk);
  mark->setOutlineWidth(2);

  const float side = w * 0.075f;
  auto* close = child(panel, "Close");
  // For the same panel the side is 75: the button starts at x = 917.5, which leaves 7.5 to the
  // right edge, and half of it stands above the top.
  place(rectOf(close), w - side * 1.1f, -side / 2, side, side);
  picture(close, "icon_close", Color::white(), false)->setRaycastTarget(true);
  close->addComponent<Button>()->onClick.addListener([self = Ref<AdNativeStandIn>(this)] {
    if (self && self->spec_.closeClicked) self->spec_.closeClicked();
  });
}

void AdNativeStandIn::build() {
  const auto& layout = spec_.layout;
  GameObject* panel = makePart(gameObject(), layout.panel, "ui_panel_standin_card");
  // Parts are children of the panel, so their x and y count from the panel's corner and not from
  // the window's.
  for (const auto& e : layout.parts) fillPart(makePart(panel, e, e.part == "cta" ? "ui_panel_standin_cta" : nullptr), e);
  markPanel(panel);
}

}  // namespace engine
