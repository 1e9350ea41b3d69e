#pragma once

namespace engine {
class PlurionController;
}

namespace game {

// Forwards each call to the publisher's advertisement controller, making sure first that the
// controller's handle is there.
class PlurionSDK {
 public:
  static void InitSDK();
  static bool IsBannerReady();
  static void ShowBannerAd();
  static void HideBannerAd();
  static bool IsNativeReady();
  static void ShowNativeAd();
  static void HideNativeAd();
  static bool IsInterstitialReady();
  static void ShowInterstitialAd();
  static bool IsRewardVideoAdReady();
  static void ShowRewardAd();

 private:
  static engine::PlurionController& controller();
};

}  // namespace game
