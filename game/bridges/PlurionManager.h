#pragma once
#include "game/foundation/MonoSingleton.h"

namespace game {

// The bridge to the publisher's advertisement controller (network "Plurion"). The controller sends
// its four messages to the object named "PlurionManager"; each goes on to the facade.
class PlurionManager : public MonoSingleton<PlurionManager> {
 public:
  static constexpr const char* kObjectName = "PlurionManager";
  const char* typeName() const override { return "PlurionManager"; }

  void InitSDK();
  bool IsBannerReady();
  void ShowBannerAd();
  void HideBannerAd();
  bool IsNativeReady();
  void ShowNativeAd();
  void HideNativeAd();
  bool IsInterstitialReady();
  void ShowInterstitialAd();
  bool IsRewardVideoAdReady();
  void ShowRewardAd();

 protected:
  void awake() override;
  void start() override;
};

}  // namespace game
