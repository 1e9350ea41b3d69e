/*
 * Connects the Plurion controller to the game in both directions: calls from the facade go down
 * through PlurionSDK, and the controller's messages come back by object name and are passed to
 * OrvanAdManager.
 */
#include "game/bridges/PlurionManager.h"

#include "game/bridges/OrvanAdManager.h"
#include "game/bridges/PlurionSDK.h"

namespace game {

void PlurionManager::awake() {
  MonoSingleton::awake();
  // The controller addresses the object by this name, however it was made.
  gameObject()->setName(kObjectName);
  engine::World::current().dontDestroyOnLoad(gameObject());
  // Builds a handler that looks the facade up when a message arrives, not now, because
  // PlatformBridges makes the facade after this object. With no facade the message is dropped; its
  // text is ignored.
  auto toFacade = [](void (OrvanAdManager::*call)()) {
    return [call](const std::string&) {
      if (auto* ads = OrvanAdManager::instance.get()) (ads->*call)();
    };
  };
  onMessage("OnRewardedVideoAdRewarded", toFacade(&OrvanAdManager::OnRewardedAdCompleted));
  onMessage("OnRewardedVideoAdDidClick", toFacade(&OrvanAdManager::OnRewardedVideoAdClicked));
  onMessage("OnInterstitialAdDidClick", toFacade(&OrvanAdManager::onInterstitialAdClicked));
  // This message pays the reward when an interstitial replaced a rewarded video.
  onMessage("OnInterstitialAdDidClose", toFacade(&OrvanAdManager::onInterstitialAdClosed));
}

// Runs after awake(), so the handlers are registered before the controller starts.
void PlurionManager::start() { InitSDK(); }

void PlurionManager::InitSDK() { PlurionSDK::InitSDK(); }
bool PlurionManager::IsBannerReady() { return PlurionSDK::IsBannerReady(); }
void PlurionManager::ShowBannerAd() { PlurionSDK::ShowBannerAd(); }
void PlurionManager::HideBannerAd() { PlurionSDK::HideBannerAd(); }
bool PlurionManager::IsNativeReady() { return PlurionSDK::IsNativeReady(); }
void PlurionManager::ShowNativeAd() { PlurionSDK::ShowNativeAd(); }
void PlurionManager::HideNativeAd() { PlurionSDK::HideNativeAd(); }
bool PlurionManager::IsInterstitialReady() { return PlurionSDK::IsInterstitialReady(); }
void PlurionManager::ShowInterstitialAd() { PlurionSDK::ShowInterstitialAd(); }
bool PlurionManager::IsRewardVideoAdReady() { return PlurionSDK::IsRewardVideoAdReady(); }
void PlurionManager::ShowRewardAd() { PlurionSDK::ShowRewardAd(); }

}  // namespace game
