#include "engine/kits/AdNativeStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/kits/StandInView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// What each part shows in place of the advertiser's content.
std::string labelOf(const std::string& part) {
  if (part == "logo") return "AD";
  if (part == "icon") return "app icon";
  if (part == "cta") return "Install (stand-in)";
  if (part == "description") return "The advertised app's description would be here.";
  if (part == "image") return "main image";
  if (part == "title") return "App title";
  return part;
}

// A rectangle at (x, y) from its parent's top-left corner, in pixels.
void place(RectTransform& rt, int x, int y, int w, int h) {
  rt.setAnchorMin({0, 1});
  rt.setAnchorMax({0, 1});
  rt.setPivot({0, 1});
  rt.setSizeDelta({static_cast<float>(w), static_cast<float>(h)});
  rt.setAnchoredPosition({static_cast<float>(x), static_cast<float>(-y)});
}

}  // namespace

AdNativeStandIn* AdNativeStandIn::show(Spec spec) {
  auto* native = makeStandInView<AdNativeStandIn>(kTemplate);
  if (!native) return nullptr;
  native->spec_ = std::move(spec);
  native->build();
  return native;
}

void AdNativeStandIn::hide() { World::current().destroy(gameObject()); }

GameObject* AdNativeStandIn::makePart(GameObject* parent, const NativeAdLayout::Element& e, const std::string& label,
                                      bool button) {
  auto* go = GameObject::create(e.part, parent);
  go->layer = gameObject()->layer;
  auto* rt = go->addComponent<RectTransform>();
  place(*rt, e.x, e.y, e.width, e.height);
  auto* image = go->addComponent<Image>();
  image->setColor(NativeAdLayout::color(e.background));
  image->setRaycastTarget(button);
  if (button) go->addComponent<Button>();
  if (!label.empty()) {
    auto* textObject = GameObject::create("Label", go);
    textObject->layer = go->layer;
    auto* trt = textObject->addComponent<RectTransform>();
    trt->setAnchorMin({0, 0});
    trt->setAnchorMax({1, 1});
    trt->setSizeDelta({-8, -4});
    auto* text = textObject->addComponent<Text>();
    // The kits count text in scaled pixels; a phone of this size shows them about twice as large.
    text->setFontSize(e.textSize * 2);
    text->setColor(NativeAdLayout::color(e.textColor));
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    text->setText(label);
  }
  return go;
}

void AdNativeStandIn::build() {
  const auto& layout = spec_.layout;
  GameObject* panel = makePart(gameObject(), layout.panel, "", false);
  for (const auto& e : layout.parts) {
    GameObject* part = makePart(panel, e, labelOf(e.part), e.part == "cta");
    if (e.part == "cta")
      part->getComponent<Button>()->onClick.addListener([self = Ref<AdNativeStandIn>(this)] {
        if (self && self->spec_.clicked) self->spec_.clicked();
      });
  }
  // The stand-in mark and the close button along the panel's top edge.
  NativeAdLayout::Element tape{"tape", layout.panel.width - 330, 6, 240, 34, "#ffffd23c", "#ff2a2230", 9};
  makePart(panel, tape, "STAND-IN · " + spec_.caption, false);
  NativeAdLayout::Element close{"close", layout.panel.width - 82, 4, 76, 38, "#cc2a2230", "#ffffffff", 10};
  makePart(panel, close, "close", true)->getComponent<Button>()->onClick.addListener([self = Ref<AdNativeStandIn>(this)] {
    if (self && self->spec_.closeClicked) self->spec_.closeClicked();
  });
}

}  // namespace engine
