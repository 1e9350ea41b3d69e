/*
 * Shows a banner view built from a template and passes presses to the caller's callback; show
 * returns null when no view could be made.
 */
#include "engine/kits/AdBannerStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/kits/StandInView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

AdBannerStandIn* AdBannerStandIn::show(const std::string& caption, int heightPixels, std::function<void()> clicked) {
  auto* banner = makeStandInView<AdBannerStandIn>(kTemplate);
  if (!banner) return nullptr;
  banner->clicked_ = std::move(clicked);
  banner->height_ = heightPixels;
  if (banner->Strip) banner->Strip->setSizeDelta({0, static_cast<float>(heightPixels)});
  if (banner->TextCaption) banner->TextCaption->setText(caption);
  return banner;
}

// Only queues the object, which goes in the next runDestroys.
void AdBannerStandIn::hide() { World::current().destroy(gameObject()); }

void AdBannerStandIn::OnPressBanner() {
  // Calling an empty std::function would throw.
  if (clicked_) clicked_();
}

}  // namespace engine
