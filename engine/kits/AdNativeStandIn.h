#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/kits/NativeAdLayout.h"

namespace engine {

// The stand-in of a kit's native advertisement: the panel and its parts drawn where the layout puts
// them, marked as a stand-in. Only its call-to-action and close button take the pointer, so what
// lies under the rest of the panel stays usable on a small desktop window.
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
  GameObject* makePart(GameObject* parent, const NativeAdLayout::Element& e, const std::string& label, bool button);

  Spec spec_;
};

}  // namespace engine
