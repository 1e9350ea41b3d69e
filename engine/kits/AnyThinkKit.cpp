#include "engine/kits/AnyThinkKit.h"

#include "engine/core/Log.h"
#include "engine/kits/AdBannerStandIn.h"
#include "engine/kits/AdNativeStandIn.h"
#include "engine/kits/AdVideoStandIn.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/KitTimers.h"
#include "engine/kits/Kits.h"
#include "engine/kits/MessageBus.h"

namespace engine {

namespace {
const char* loadedEvent(AnyThinkKit::Kind k) {
  switch (k) {
    case AnyThinkKit::Kind::Rewarded: return "onRewardedVideoLoaded";
    case AnyThinkKit::Kind::Interstitial: return "onInterstitialLoaded";
    case AnyThinkKit::Kind::Banner: return "onAdLoad";
    case AnyThinkKit::Kind::Native: return "onNativeLoaded";
  }
  return "";
}
const char* failedEvent(AnyThinkKit::Kind k) {
  switch (k) {
    case AnyThinkKit::Kind::Rewarded: return "onRewardedVideoLoadFailed";
    case AnyThinkKit::Kind::Interstitial: return "onInterstitialLoadFailed";
    case AnyThinkKit::Kind::Banner:
    case AnyThinkKit::Kind::Native: return "onAdLoadFail";
  }
  return "";
}
}  // namespace

AnyThinkKit::AnyThinkKit() = default;

AnyThinkKit::~AnyThinkKit() {
  // The callbacks of both views hold this kit, so the views go when it does.
  if (auto* b = bannerView_.get()) b->hide();
  if (auto* n = nativeView_.get()) n->hide();
}

AnyThinkKit::Part& AnyThinkKit::part(Kind kind) {
  // The lookup is written once, in the const overload; casting the result back is allowed because
  // this kit is not const here.
  return const_cast<Part&>(static_cast<const AnyThinkKit*>(this)->part(kind));
}

const AnyThinkKit::Part& AnyThinkKit::part(Kind kind) const {
  switch (kind) {
    case Kind::Rewarded: return rewarded_;
    case Kind::Interstitial: return interstitial_;
    case Kind::Banner: return banner_;
    case Kind::Native: return native_;
  }
  return rewarded_;
}

void AnyThinkKit::setListener(Kind kind, std::string target) { part(kind).listener = std::move(target); }

void AnyThinkKit::send(const Part& p, const char* event, nlohmann::json extra) const {
  // An event for a kind without a listener is dropped, not kept for one set later.
  if (p.listener.empty()) return;
  // The unit is the one the part holds when the message is sent, which matters for callbacks that
  // run long after the load.
  extra["unitId"] = p.unit;
  if (auto* bus = MessageBus::currentOrNull()) bus->post(p.listener, event, extra.dump());
}

void AnyThinkKit::load(Kind kind, const std::string& unitId, const nlohmann::json& extras) {
  Part& p = part(kind);
  // Read before the early return below, so even a load that starts nothing sets the height for the
  // next banner shown.
  if (kind == Kind::Banner && extras.contains("height") && extras["height"].is_number())
    bannerHeight_ = extras["height"].get<int>();
  // A load while one runs, or while the advertisement is on screen, changes nothing; a ready one is
  // replaced by a fresh load, which answers again.
  const auto state = p.slot.state();
  // Only the same unit is held back. If unit A is loading and B is asked for, A's load is dropped
  // without an answer and B's begins.
  if (p.unit == unitId && (state == AdSlot::State::Loading || state == AdSlot::State::Showing)) return;
  // AdSlot::load refuses unless the slot is Empty, so a ready advertisement has to be forgotten
  // first.
  p.slot.reset();
  p.unit = unitId;
  if (unitId.empty()) {
    Kits::current().timers().after(0, [this, kind] {
      send(part(kind), failedEvent(kind), {{"code", "2001"}, {"message", "no unit id"}});
    });
    return;
  }
  p.slot.load([this, kind](bool ok, const std::string& reason) {
    if (ok) {
      send(part(kind), loadedEvent(kind));
      // The slot is already Ready at this point, so showBanner can take it. The wish outlives a
      // failed load and is met by the next one that succeeds.
      if (kind == Kind::Banner && bannerWanted_) showBanner(banner_.unit);
    } else {
      // The comparison depends on the exact text AdSlot::load gives as its reason: "no fill" is
      // sent as 4001, "network error" as 9999.
      send(part(kind), failedEvent(kind), {{"code", reason == "no fill" ? "4001" : "9999"}, {"message", reason}});
    }
  });
}

bool AnyThinkKit::hasAdReady(Kind kind, const std::string& unitId) const {
  const Part& p = part(kind);
  return p.unit == unitId && p.slot.ready();
}

bool AnyThinkKit::bannerShowing() const { return static_cast<bool>(bannerView_); }
bool AnyThinkKit::nativeShowing() const { return static_cast<bool>(nativeView_); }

void AnyThinkKit::showRewarded(const std::string& unitId) { showFullScreen(Kind::Rewarded, unitId); }
void AnyThinkKit::showInterstitial(const std::string& unitId) { showFullScreen(Kind::Interstitial, unitId); }

void AnyThinkKit::showFullScreen(Kind kind, const std::string& unitId) {
  Part& p = part(kind);
  const bool rewarded = kind == Kind::Rewarded;
  // take comes last because it changes the slot: with another panel up or the wrong unit, the
  // ready advertisement is kept for a later show.
  if (AdVideoStandIn::showing() || p.unit != unitId || !p.slot.take()) {
    Kits::current().timers().after(0, [this, kind, rewarded] {
      send(part(kind), rewarded ? "onRewardedVideoPlayFailed" : "onInterstitialShowFailed",
           {{"code", "3001"}, {"message", "no advertisement ready"}});
    });
    return;
  }
  auto& settings = KitSettings::current();
  AdVideoStandIn::Spec spec;
  spec.caption = std::string(rewarded ? "Rewarded video" : "Interstitial") + " · " + kNetwork;
  spec.rewarded = rewarded;
  spec.seconds = settings.getNumber(rewarded ? "ads/videoSeconds" : "ads/interstitialSeconds", rewarded ? 5 : 3);
  spec.started = [this, kind, rewarded] {
    if (rewarded) {
      send(part(kind), "onRewardedVideoPlayStart");
    } else {
      send(part(kind), "onInterstitialShown");
      send(part(kind), "onInterstitialVideoStart");
    }
  };
  spec.ended = [this, kind, rewarded] { send(part(kind), rewarded ? "onRewardedVideoPlayEnd" : "onInterstitialVideoEnd"); };
  spec.clicked = [this, kind, rewarded] { send(part(kind), rewarded ? "onRewardedVideoClicked" : "onInterstitialClicked"); };
  spec.closed = [this, kind, rewarded](bool watched) {
    Kits::current().uncoverWindow();
    Part& q = part(kind);
    // The slot is emptied before the messages go out, so a listener that answers the close with a
    // new load is not turned away.
    q.slot.closed();
    if (rewarded) {
      // The reward is posted ahead of the close, and only for a video watched to its end; skipping
      // sends just the close, with "isReward" false.
      if (watched) send(q, "onReward");
      send(q, "onRewardedVideoClosed", {{"isReward", watched}});
    } else {
      send(q, "onInterstitialClosed");
    }
  };
  // Covered before open, because open calls closed at once when the panel cannot be made, and
  // closed uncovers the window.
  Kits::current().coverWindow();
  AdVideoStandIn::open(std::move(spec));
}

void AnyThinkKit::showBanner(const std::string& unitId) {
  // A second call while a banner is up, or one for a unit other than the last loaded, does nothing
  // and sends no event.
  if (bannerView_ || banner_.unit != unitId) return;
  if (!banner_.slot.take()) {
    // Shown as soon as one loads, as the kit does with a banner asked for early.
    bannerWanted_ = true;
    return;
  }
  bannerWanted_ = false;
  bannerView_ = AdBannerStandIn::show("banner · Topon", bannerHeight_, [this] { send(banner_, "onAdClick"); });
  send(banner_, "onAdImpress");
}

void AnyThinkKit::removeBanner(const std::string& unitId) {
  if (banner_.unit != unitId) return;
  // Also withdraws a banner asked for early, which would otherwise appear when its load ends.
  bannerWanted_ = false;
  if (auto* b = bannerView_.get()) b->hide();
  bannerView_.reset();
  // Acts only on a banner that was showing: one that is loaded but not yet shown stays ready.
  banner_.slot.closed();
}

void AnyThinkKit::renderNative(const std::string& unitId, const NativeAdLayout& layout) {
  // Unlike the full-screen kinds, a refused native show sends no failure message.
  if (nativeView_ || native_.unit != unitId || !native_.slot.take()) return;
  AdNativeStandIn::Spec spec{"native · Topon", layout, [this] { send(native_, "onNativeClicked"); },
                             [this] {
                               // The close button leaves the view standing, so it is taken down
                               // here, and the slot emptied, before the listener is told.
                               if (auto* n = nativeView_.get()) n->hide();
                               nativeView_.reset();
                               native_.slot.closed();
                               send(native_, "onNativeCloseButtonClicked");
                             }};
  nativeView_ = AdNativeStandIn::show(std::move(spec));
  send(native_, "onNativeImpressed");
}

// Takes the view down as the close button does, but without a message, since the game itself asked
// for it.
void AnyThinkKit::removeNative(const std::string& unitId) {
  if (native_.unit != unitId) return;
  if (auto* n = nativeView_.get()) n->hide();
  nativeView_.reset();
  native_.slot.closed();
}

}  // namespace engine
