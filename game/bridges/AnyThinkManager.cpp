/*
 * Registers handlers for the kit's messages on awake, then names itself as the listener and
 * requests the first advertisements on start. From there the messages drive the loading: a close
 * asks for the next advertisement, and a failed load schedules a request kRetrySeconds later.
 * Rewards, clicks and closes go on to OrvanAdManager when it exists. The show methods pass
 * straight to the kit without asking whether anything is loaded, so that question is left to the
 * caller.
 */
#include "game/bridges/AnyThinkManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/kits/AnyThinkKit.h"
#include "engine/kits/Kits.h"
#include "engine/render/Screen.h"
#include "game/bridges/OrvanAdManager.h"

namespace game {

namespace {
using Kind = engine::AnyThinkKit::Kind;
engine::AnyThinkKit& kit() { return engine::Kits::current().anyThink(); }

// The result is an object whatever comes in: a text that does not parse, or that holds an array or
// a number, becomes an empty object. The callers need this because value() throws on any other
// JSON type.
nlohmann::json read(const std::string& info) {
  auto j = nlohmann::json::parse(info, nullptr, false);
  return j.is_object() ? j : nlohmann::json::object();
}

// dump() prints the code whether it arrives as a number or as a text; a text keeps its quotes in
// the log.
std::string describe(const std::string& info) {
  auto j = read(info);
  std::string text = "unit " + j.value("unitId", std::string());
  if (j.contains("code")) text += ", code " + j["code"].dump() + ", " + j.value("message", std::string());
  return text;
}
}  // namespace

// The panel takes the lowest 600 pixels: for h = 1920 it starts at y 1320. The parts' y values do
// not depend on h, so they count from the panel's top; the cta at 450 with a height of 150 ends
// exactly on the panel's lower edge.
engine::NativeAdLayout AnyThinkManager::NativeLayout(int w, int h) {
  engine::NativeAdLayout l;
  l.panel = {"panel", 0, h - 600, w, 600, "#ffffff", "#000000", 17};
  l.parts = {{"logo", 0, 0, 90, 60, "#ffffff", "#000000", 17},
             {"icon", 0, 100, 180, 150, "#ffffff", "#000000", 17},
             {"cta", 0, 450, w, 150, "#ff21bcab", "#ffffff", 17},
             {"description", 180, 300, w - 200, 140, "#ffffff", "#777777", 10},
             {"image", 180, 20, w - 200, 290, "#ffffff", "#000000", 17},
             {"title", 0, 300, 180, 150, "#ffffff", "#000000", 12}};
  return l;
}

// Each message is logged before its handler runs, which is why logOnly can be empty. The callback
// keeps its own copy of the event name but a bare `this`.
void AnyThinkManager::listen(const char* event, void (AnyThinkManager::*handler)(const std::string&)) {
  onMessage(event, [this, handler, name = std::string(event)](const std::string& info) {
    engine::Log::debug("AnyThink " + name + ": " + describe(info));
    (this->*handler)(info);
  });
}

void AnyThinkManager::awake() {
  MonoSingleton::awake();
  // The kit reaches its listener by this name, however the object was made.
  gameObject()->setName(kObjectName);
  // The object has to survive scene changes, since answers from the kit and pending retries can
  // arrive in a later scene.
  engine::World::current().dontDestroyOnLoad(gameObject());
  // These messages only leave a line in the log; those that trigger something are registered one
  // by one below.
  for (const char* e : {"onRewardedVideoLoaded", "onRewardedVideoPlayStart", "onRewardedVideoPlayEnd",
                        "onRewardedVideoPlayFailed", "onReward", "onInterstitialLoaded", "onInterstitialShown",
                        "onInterstitialShowFailed", "onInterstitialVideoStart", "onInterstitialVideoEnd",
                        "onInterstitialVideoFailed", "onAdImpress", "onAdClick", "onAdAutoRefresh",
                        "onAdAutoRefreshFail", "onAdCloseButtonTapped", "onNativeLoaded", "onNativeImpressed",
                        "onNativeClicked", "onNativeVideoStart", "onNativeVideoEnd", "onNativeVideoProgress"})
    listen(e, &AnyThinkManager::logOnly);
  listen("onRewardedVideoLoadFailed", &AnyThinkManager::onRewardedLoadFailed);
  listen("onRewardedVideoClosed", &AnyThinkManager::onRewardedClosed);
  listen("onRewardedVideoClicked", &AnyThinkManager::onRewardedClicked);
  listen("onInterstitialLoadFailed", &AnyThinkManager::onInterstitialLoadFailed);
  listen("onInterstitialClicked", &AnyThinkManager::onInterstitialClicked);
  listen("onInterstitialClosed", &AnyThinkManager::onInterstitialClosed);
  listen("onAdLoad", &AnyThinkManager::onBannerLoaded);
  listen("onAdLoadFail", &AnyThinkManager::onBannerOrNativeLoadFailed);
  listen("onAdClose", &AnyThinkManager::onBannerClosed);
  listen("onNativeCloseButtonClicked", &AnyThinkManager::onNativeCloseClicked);
}

void AnyThinkManager::start() {
  // The listener is set for all four kinds before the first request, so that an answer does not
  // come while the kit has nobody to tell.
  for (Kind k : {Kind::Rewarded, Kind::Interstitial, Kind::Banner, Kind::Native}) kit().setListener(k, kObjectName);
  LoadRewardAd();
  LoadInterstitialAd();
  LoadBannerAd();
  LoadNativeAd();
}

bool AnyThinkManager::IsRewardAdReady() { return kit().hasAdReady(Kind::Rewarded, rewardKey); }
void AnyThinkManager::ShowRewardAd() { kit().showRewarded(rewardKey); }
bool AnyThinkManager::IsInterstitialAdReady() { return kit().hasAdReady(Kind::Interstitial, interstitialKey); }
void AnyThinkManager::ShowInterstitialAd() { kit().showInterstitial(interstitialKey); }
void AnyThinkManager::ShowBannerAd() { kit().showBanner(bannerKey); }
bool AnyThinkManager::IsNativeAdReady() { return kit().hasAdReady(Kind::Native, nativeKey); }

// The next banner is requested as soon as this one is removed, which also lowers isBannerReady
// until it has loaded.
void AnyThinkManager::HideBannerAd() {
  kit().removeBanner(bannerKey);
  LoadBannerAd();
}

void AnyThinkManager::ShowNativeAd() {
  // The table's pixels are a phone's; another screen gets the panel at the same share of its width,
  // still across the full width and on the bottom edge.
  const int w = engine::Screen::width(), h = engine::Screen::height();
  // Screen pixels per table pixel. On a screen twice as wide as kPhoneWidth the factor is 2: the
  // layout is made for half the real height, and scaling turns the 600 pixel panel into one of
  // 1200.
  const float factor = static_cast<float>(w) / engine::NativeAdLayout::kPhoneWidth;
  anyThinkNativeAdView =
      NativeLayout(engine::NativeAdLayout::kPhoneWidth, static_cast<int>(std::lround(static_cast<float>(h) / factor)))
          .scaled(factor);
  // Rounding on the way there and back can leave the panel a pixel off the edges, so width and
  // position are set again from the real screen. The position uses the scaled height and has to
  // come after the scaling.
  anyThinkNativeAdView.panel.width = w;
  anyThinkNativeAdView.panel.y = h - anyThinkNativeAdView.panel.height;
  kit().renderNative(nativeKey, anyThinkNativeAdView);
}

void AnyThinkManager::RemoveNativeAd() {
  kit().removeNative(nativeKey);
  LoadNativeAd();
}

void AnyThinkManager::LoadRewardAd() { kit().load(Kind::Rewarded, rewardKey); }
void AnyThinkManager::LoadInterstitialAd() { kit().load(Kind::Interstitial, interstitialKey); }
void AnyThinkManager::LoadNativeAd() { kit().load(Kind::Native, nativeKey); }

void AnyThinkManager::LoadBannerAd() {
  // Falls with each request and rises again in onBannerLoaded, so a banner that is still loading
  // counts as not ready.
  isBannerReady = false;
  // A width of 1080 gives a height of 168: 1080 / 640 * 100 is 168.75, cut to a whole pixel.
  const int width = engine::Screen::width();
  const int height = BannerHeight(width);
  engine::Log::debug("AnyThink banner height " + std::to_string(height));
  kit().load(Kind::Banner, bannerKey, {{"width", width}, {"height", height}, {"pixels", true}});
}

// Runs the given load once after the delay. If that load fails too, its failure message leads back
// here, so the tries go on at the same interval without a limit.
void AnyThinkManager::retryLater(void (AnyThinkManager::*load)()) {
  invoke([this, load] { (this->*load)(); }, kRetrySeconds);
}

void AnyThinkManager::onRewardedLoadFailed(const std::string&) { retryLater(&AnyThinkManager::LoadRewardAd); }

// The next video is requested first, so loading goes on even when there is no facade. The reward
// is reported here at the close, not on onReward, which is only logged, and completion is told
// before the close.
void AnyThinkManager::onRewardedClosed(const std::string& info) {
  LoadRewardAd();
  auto* ads = OrvanAdManager::instance.get();
  if (!ads) return;
  // A close message without the field counts as one without a reward.
  if (read(info).value("isReward", false)) ads->OnRewardedAdCompleted();
  ads->OnRewardedAdClosed();
}

void AnyThinkManager::onRewardedClicked(const std::string&) {
  if (auto* ads = OrvanAdManager::instance.get()) ads->OnRewardedVideoAdClicked();
}

void AnyThinkManager::onInterstitialLoadFailed(const std::string&) {
  retryLater(&AnyThinkManager::LoadInterstitialAd);
}

void AnyThinkManager::onInterstitialClicked(const std::string&) {
  if (auto* ads = OrvanAdManager::instance.get()) ads->onInterstitialAdClicked();
}

void AnyThinkManager::onInterstitialClosed(const std::string&) {
  if (auto* ads = OrvanAdManager::instance.get()) ads->onInterstitialAdClosed();
  LoadInterstitialAd();
}

void AnyThinkManager::onBannerLoaded(const std::string&) { isBannerReady = true; }

void AnyThinkManager::onBannerOrNativeLoadFailed(const std::string&) { retryLater(&AnyThinkManager::LoadBannerAd); }

void AnyThinkManager::onBannerClosed(const std::string&) { LoadBannerAd(); }

void AnyThinkManager::onNativeCloseClicked(const std::string&) { LoadNativeAd(); }

void AnyThinkManager::logOnly(const std::string&) {}

}  // namespace game
