#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/kits/AdSlot.h"

namespace engine {

class AdBannerStandIn;
class AdNativeStandIn;

// Desktop stand-in of the publisher's Android advertisement controller (network "Plurion"). Once
// started it keeps one advertisement of each kind loaded, loading the next after a close and
// retrying 3 s after a failed load, and sends its four messages by name to "PlurionManager":
// OnRewardedVideoAdRewarded, OnRewardedVideoAdDidClick, OnInterstitialAdDidClick,
// OnInterstitialAdDidClose.
class PlurionController {
 public:
  static constexpr const char* kNetwork = "Plurion";
  static constexpr const char* kReceiver = "PlurionManager";
  static constexpr double kRetrySeconds = 3;

  PlurionController();
  ~PlurionController();
  PlurionController(const PlurionController&) = delete;
  PlurionController& operator=(const PlurionController&) = delete;

  void InitSDK();
  bool IsBannerReady() const { return banner_.ready(); }
  void ShowBannerAd();
  void HideBannerAd();
  bool IsNativeReady() const { return native_.ready(); }
  void ShowNativeAd();
  void HideNativeAd();
  bool IsInterstitialReady() const { return interstitial_.ready(); }
  void ShowInterstitialAd();
  bool IsRewardVideoAdReady() const { return rewarded_.ready(); }
  void ShowRewardAd();

  bool started() const { return started_; }
  const AdSlot& rewardedSlot() const { return rewarded_; }
  bool bannerShowing() const;
  bool nativeShowing() const;

 private:
  void keepLoaded(AdSlot& slot);
  void showFullScreen(AdSlot& slot, bool rewarded);
  static void send(const char* message);

  AdSlot rewarded_{kNetwork, "rewarded"};
  AdSlot interstitial_{kNetwork, "interstitial"};
  AdSlot banner_{kNetwork, "banner"};
  AdSlot native_{kNetwork, "native"};
  Ref<AdBannerStandIn> bannerView_;
  Ref<AdNativeStandIn> nativeView_;
  bool started_ = false;
};

}  // namespace engine
