/*
 * Owns the kits together with the clock and settings they share, and makes the newest set
 * reachable through current(). Kits find timers and settings through globals when they work, so
 * both are made before the kits and outlive them. Pausing and resuming the game goes through the
 * same timers as the kits' delayed answers. View components are registered separately, by a free
 * function that needs no Kits instance.
 */
#include "engine/kits/Kits.h"

#include "engine/core/Runtime.h"
#include "engine/kits/AdBannerStandIn.h"
#include "engine/kits/AdNativeStandIn.h"
#include "engine/kits/AdVideoStandIn.h"
#include "engine/kits/AnyThinkKit.h"
#include "engine/kits/AttributionKit.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/KitTimers.h"
#include "engine/kits/PlurionController.h"
#include "engine/kits/TapResearchKit.h"
#include "engine/kits/TapjoyKit.h"
#include "engine/kits/WechatPlugin.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Kits* gKits = nullptr;
}

Kits::Kits(Runtime& runtime, const std::filesystem::path& dataDir) : runtime_(runtime), previous_(gKits) {
  // Set before any member is made, so code run by the constructors below already finds this
  // instance. The members are still null until their own line has run.
  gKits = this;
  timers_ = std::make_unique<KitTimers>(runtime);
  settings_ = std::make_unique<KitSettings>(dataDir);
  plurion_ = std::make_unique<PlurionController>();
  anyThink_ = std::make_unique<AnyThinkKit>();
  attribution_ = std::make_unique<AttributionKit>();
  wechat_ = std::make_unique<WechatPlugin>();
  tapjoy_ = std::make_unique<TapjoyKit>();
  tapResearch_ = std::make_unique<TapResearchKit>();
}

Kits::~Kits() {
  // Reverse order of making. The timers go last, and calls still waiting in them are dropped
  // without running, so no callback reaches a kit that is gone. gKits keeps pointing here until
  // all of them are destroyed.
  tapResearch_.reset();
  tapjoy_.reset();
  wechat_.reset();
  attribution_.reset();
  anyThink_.reset();
  plurion_.reset();
  settings_.reset();
  timers_.reset();
  gKits = previous_;
}

Kits& Kits::current() { return *gKits; }
Kits* Kits::currentOrNull() { return gKits; }

void Kits::coverWindow() {
  // KitTimers raises the zero delay to a tiny positive one, so the game hears of the pause from a
  // later event phase and not inside its own call to show an advertisement. A cover and an uncover
  // asked for in the same frame keep their order.
  timers_->after(0, [this] { runtime_.notifyPause(true); });
}

void Kits::uncoverWindow() {
  timers_->after(0, [this] { runtime_.notifyPause(false); });
}

void registerKitComponents() {
  ComponentRegistry::type<AdVideoStandIn>("AdVideoStandIn")
      .field("TextCaption", &AdVideoStandIn::TextCaption)
      .field("TextCountdown", &AdVideoStandIn::TextCountdown)
      .field("TextFinish", &AdVideoStandIn::TextFinish)
      .field("ButtonSkip", &AdVideoStandIn::ButtonSkip)
      .field("ButtonFinish", &AdVideoStandIn::ButtonFinish)
      .method("OnPressSkip", &AdVideoStandIn::OnPressSkip)
      .method("OnPressFinish", &AdVideoStandIn::OnPressFinish)
      .method("OnPressAd", &AdVideoStandIn::OnPressAd);
  ComponentRegistry::type<AdBannerStandIn>("AdBannerStandIn")
      .field("Strip", &AdBannerStandIn::Strip)
      .field("TextCaption", &AdBannerStandIn::TextCaption)
      .method("OnPressBanner", &AdBannerStandIn::OnPressBanner);
  ComponentRegistry::type<AdNativeStandIn>("AdNativeStandIn");
}

}  // namespace engine
