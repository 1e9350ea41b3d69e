/*
 * Passes each call on to the engine's Plurion controller, writing a debug line first, so the log
 * names the operation even if the controller call never returns.
 */
#include "game/bridges/PlurionSDK.h"

#include "engine/core/Log.h"
#include "engine/kits/Kits.h"
#include "engine/kits/PlurionController.h"

namespace game {

// Fetched anew for each call and never stored, so a change of the current kits takes effect at
// once.
engine::PlurionController& PlurionSDK::controller() { return engine::Kits::current().plurion(); }

namespace {
// Readiness questions are traced too. When Plurion leads the order list and has a video, one
// ShowRewardedAd asks three times, which gives three IsRewardVideoAdReady lines before
// ShowRewardAd.
void trace(const char* op) { engine::Log::debug(std::string("PlurionSDK ") + op); }
}  // namespace

void PlurionSDK::InitSDK() {
  trace("InitSDK");
  controller().InitSDK();
}
bool PlurionSDK::IsBannerReady() {
  trace("IsBannerReady");
  return controller().IsBannerReady();
}
void PlurionSDK::ShowBannerAd() {
  trace("ShowBannerAd");
  controller().ShowBannerAd();
}
void PlurionSDK::HideBannerAd() {
  trace("HideBannerAd");
  controller().HideBannerAd();
}
bool PlurionSDK::IsNativeReady() {
  trace("IsNativeReady");
  return controller().IsNativeReady();
}
void PlurionSDK::ShowNativeAd() {
  trace("ShowNativeAd");
  controller().ShowNativeAd();
}
void PlurionSDK::HideNativeAd() {
  trace("HideNativeAd");
  controller().HideNativeAd();
}
bool PlurionSDK::IsInterstitialReady() {
  trace("IsInterstitialReady");
  return controller().IsInterstitialReady();
}
void PlurionSDK::ShowInterstitialAd() {
  trace("ShowInterstitialAd");
  controller().ShowInterstitialAd();
}
bool PlurionSDK::IsRewardVideoAdReady() {
  trace("IsRewardVideoAdReady");
  return controller().IsRewardVideoAdReady();
}
void PlurionSDK::ShowRewardAd() {
  trace("ShowRewardAd");
  controller().ShowRewardAd();
}

}  // namespace game
