#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class Text;

// The stand-in of a kit's banner: a marked strip across the bottom of the window, sized in screen
// pixels as the kit was asked to size it.
class AdBannerStandIn : public Component {
 public:
  const char* typeName() const override { return "AdBannerStandIn"; }
  static constexpr const char* kTemplate = "Kits/AdBannerStandIn";

  static AdBannerStandIn* show(const std::string& caption, int heightPixels, std::function<void()> clicked);
  void hide();

  RectTransform* Strip = nullptr;
  Text* TextCaption = nullptr;
  void OnPressBanner();
  int heightPixels() const { return height_; }

 private:
  std::function<void()> clicked_;
  int height_ = 0;
};

}  // namespace engine
