#pragma once
#include <string>

#include "engine/kits/NativeAdLayout.h"
#include "game/foundation/MonoSingleton.h"

namespace game {

// The bridge to the AnyThink advertisement kit (network "Topon"). It is the listener of the kit's
// four objects, keeps one advertisement of each kind loaded (the next after every close, another try
// 3 s after a failed load) and tells the facade about rewards, clicks and closes.
class AnyThinkManager : public MonoSingleton<AnyThinkManager> {
 public:
  static constexpr const char* kObjectName = "AnyThinkManager";
  static constexpr float kRetrySeconds = 3;
  const char* typeName() const override { return "AnyThinkManager"; }

  // Deployment settings: the kit's application id, key and unit ids.
  std::string appID, appKey, splashKey;
  std::string rewardKey, interstitialKey, bannerKey, nativeKey;
  bool isBannerReady = false;
  engine::NativeAdLayout anyThinkNativeAdView;

  bool IsRewardAdReady();
  void ShowRewardAd();
  bool IsInterstitialAdReady();
  void ShowInterstitialAd();
  bool IsBannerAdReady() const { return isBannerReady; }
  void ShowBannerAd();
  void HideBannerAd();
  bool IsNativeAdReady();
  void ShowNativeAd();
  void RemoveNativeAd();
  void LoadRewardAd();
  void LoadInterstitialAd();
  void LoadBannerAd();
  void LoadNativeAd();

  // The native view's configuration for a screen of that many pixels.
  static engine::NativeAdLayout NativeLayout(int screenWidth, int screenHeight);
  // Full width, 640:100.
  static int BannerHeight(int screenWidth) { return static_cast<int>(screenWidth / 640.0 * 100.0); }

 protected:
  void awake() override;
  void start() override;

 private:
  void listen(const char* event, void (AnyThinkManager::*handler)(const std::string&));
  void retryLater(void (AnyThinkManager::*load)());
  void onRewardedLoadFailed(const std::string& info);
  void onRewardedClosed(const std::string& info);
  void onRewardedClicked(const std::string& info);
  void onInterstitialLoadFailed(const std::string& info);
  void onInterstitialClicked(const std::string& info);
  void onInterstitialClosed(const std::string& info);
  void onBannerLoaded(const std::string& info);
  void onBannerOrNativeLoadFailed(const std::string& info);
  void onBannerClosed(const std::string& info);
  void onNativeCloseClicked(const std::string& info);
  void logOnly(const std::string& info);
};

}  // namespace game
