#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/kits/NativeAdLayout.h"

namespace engine {

// The stand-in of a kit's native advertisement: the panel and its parts drawn where the layout puts
// them, each showing what the advertiser's part would (badge, app icon, picture, texts, button), under
// a stand-in tape with a close button. Only the call-to-action and the close button take the pointer.
class AdNativeStandIn : public Component {
 public:
  const char* typeName() const override { return "AdNativeStandIn"; }
  static constexpr const char* kTemplate = "Kits/AdNativeStandIn";

  struct Spec {
    std::string caption;  // "native · Topon"
    NativeAdLayout layout;
    std::function<void()> clicked;
    std::function<void()> closeClicked;
  };
  static AdNativeStandIn* show(Spec spec);
  void hide();
  const NativeAdLayout& layout() const { return spec_.layout; }

 private:
  void build();
  GameObject* makePart(GameObject* parent, const NativeAdLayout::Element& e, const char* sprite);
  void fillPart(GameObject* part, const NativeAdLayout::Element& e);
  void markPanel(GameObject* panel);

  Spec spec_;
};

}  // namespace engine
