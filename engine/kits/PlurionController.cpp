/*
 * Runs four advertisement slots through the same circle: load, take to show, close, load again.
 * Banner and native views are held here and can be hidden by the game, while interstitial and
 * rewarded videos share one full-screen path that pauses the game and ends through a callback.
 * Nothing loads before InitSDK(), and a show call does nothing when its slot cannot be taken.
 * Results reach the game as messages on the bus.
 */
#include "engine/kits/PlurionController.h"

#include "engine/core/Log.h"
#include "engine/kits/AdBannerStandIn.h"
#include "engine/kits/AdNativeStandIn.h"
#include "engine/kits/AdVideoStandIn.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/KitTimers.h"
#include "engine/kits/Kits.h"
#include "engine/kits/MessageBus.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// The controller's own native panel: a card along the bottom of the screen, drawn for the kits' phone
// and scaled to the screen's width.
NativeAdLayout plainNativeLayout() {
  const int w = NativeAdLayout::kPhoneWidth, height = 540;
  const float factor = static_cast<float>(Screen::width()) / static_cast<float>(w);
  NativeAdLayout l;
  l.panel = {"panel", 0, 0, w, height, "#fff8f0", "#000000", 17};
  // The parts have no ground of their own: they stand on the card.
  l.parts = {{"logo", 12, 12, 90, 60, "#00000000", "#2a2230", 14},
             {"icon", 30, 90, 220, 220, "#00000000", "#000000", 12},
             {"title", 280, 90, w - 310, 90, "#00000000", "#2a2230", 16},
             {"description", 280, 180, w - 310, 140, "#00000000", "#6a5a70", 11},
             {"cta", 0, height - 180, w, 180, "#ff2b87ee", "#ffffff", 17}};
  l = l.scaled(factor);
  l.panel.width = Screen::width();
  // The panel is placed only after scaling, with the screen's real width and its bottom on the
  // screen's lower edge. The parts need no move, as their places count from the panel. On a screen
  // 720 wide the card is 360 high.
  l.panel.y = Screen::height() - l.panel.height;
  return l;
}
}  // namespace

PlurionController::PlurionController() = default;

PlurionController::~PlurionController() {
  // Only the views are taken down here; the slots are not closed, since that would start new
  // loads.
  if (auto* b = bannerView_.get()) b->hide();
  if (auto* n = nativeView_.get()) n->hide();
}

void PlurionController::send(const char* message) {
  if (auto* bus = MessageBus::currentOrNull()) bus->post(kReceiver, message);
}

void PlurionController::InitSDK() {
  // A second call must not start a second chain of loads and retries.
  if (started_) return;
  started_ = true;
  for (AdSlot* slot : {&rewarded_, &interstitial_, &banner_, &native_}) keepLoaded(*slot);
}

void PlurionController::keepLoaded(AdSlot& slot) {
  if (!started_) return;
  // A failure books another keepLoaded() after the retry delay, so tries go on until one succeeds.
  // The callbacks hold the slot by reference, which works because the slots are members and live
  // as long as the controller.
  slot.load([this, &slot](bool ok, const std::string& reason) {
    if (ok) return;
    Log::debug(std::string("stand-in ") + kNetwork + " " + slot.kind() + " load failed (" + reason + "); retry in 3 s");
    Kits::current().timers().after(kRetrySeconds, [this, &slot] { keepLoaded(slot); });
  });
}

bool PlurionController::bannerShowing() const { return static_cast<bool>(bannerView_); }
bool PlurionController::nativeShowing() const { return static_cast<bool>(nativeView_); }

void PlurionController::ShowBannerAd() {
  // The view is tested first, so a call while a banner is up does not take the slot.
  if (bannerView_ || !banner_.take()) return;
  // Keeps a 640 by 100 shape: a screen 1280 wide gets a strip 200 high.
  const int height = Screen::width() * 100 / 640;
  bannerView_ = AdBannerStandIn::show("banner · Plurion", height, [] {});
}

void PlurionController::HideBannerAd() {
  if (auto* b = bannerView_.get()) b->hide();
  bannerView_.reset();
  // Hiding when nothing was shown must neither close the slot nor start a load.
  if (banner_.state() == AdSlot::State::Showing) {
    banner_.closed();
    keepLoaded(banner_);
  }
}

void PlurionController::ShowNativeAd() {
  if (nativeView_ || !native_.take()) return;
  // The second callback leads to HideNativeAd(), so a close coming from the view also frees the
  // slot and loads the next advertisement.
  nativeView_ = AdNativeStandIn::show({"native · Plurion", plainNativeLayout(), [] {}, [this] { HideNativeAd(); }});
}

void PlurionController::HideNativeAd() {
  if (auto* n = nativeView_.get()) n->hide();
  nativeView_.reset();
  if (native_.state() == AdSlot::State::Showing) {
    native_.closed();
    keepLoaded(native_);
  }
}

void PlurionController::ShowInterstitialAd() { showFullScreen(interstitial_, false); }
void PlurionController::ShowRewardAd() { showFullScreen(rewarded_, true); }

void PlurionController::showFullScreen(AdSlot& slot, bool rewarded) {
  // One full-screen advertisement at a time, of either kind. The test comes before take(), so a
  // refused call leaves the loaded advertisement in its slot.
  if (AdVideoStandIn::showing() || !slot.take()) return;
  auto& settings = KitSettings::current();
  AdVideoStandIn::Spec spec;
  spec.caption = std::string(rewarded ? "Rewarded video" : "Interstitial") + " · " + kNetwork;
  spec.rewarded = rewarded;
  spec.seconds = settings.getNumber(rewarded ? "ads/videoSeconds" : "ads/interstitialSeconds", rewarded ? 5 : 3);
  spec.clicked = [rewarded] { send(rewarded ? "OnRewardedVideoAdDidClick" : "OnInterstitialAdDidClick"); };
  // Runs long after this function has returned, so the flag is copied. A rewarded video closed
  // early sends no message from here; an interstitial reports its close either way. The slot is
  // closed before the next load is asked for.
  spec.closed = [this, &slot, rewarded](bool watched) {
    Kits::current().uncoverWindow();
    if (rewarded && watched) send("OnRewardedVideoAdRewarded");
    if (!rewarded) send("OnInterstitialAdDidClose");
    slot.closed();
    keepLoaded(slot);
  };
  Kits::current().coverWindow();
  AdVideoStandIn::open(std::move(spec));
}

}  // namespace engine
