#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// The advertisement facade. Only the calls level play and the popups make are here so far; the
// advertisement kits come with the platform bridges, so until then no advertisement can be shown.
class OrvanAdManager : public engine::Component {
 public:
  using AD_FINISH_STATE = std::function<void()>;
  const char* typeName() const override { return "OrvanAdManager"; }

  static inline engine::Ref<OrvanAdManager> instance;
  // The completion callback of the next rewarded advertisement; stored just before ShowRewardedAd.
  AD_FINISH_STATE adsFinishListerner;

  // Shows an interstitial with the cash client's chance (none without a client).
  void ShowInterstitialAdProb();
  void ShowInterstitialAd(bool needReward);
  void ShowNativeAd() {}
  void HideNativeAd() {}
  // Never calls the completion callback when no advertisement is shown.
  void ShowRewardedAd(const std::string& placeName, bool needRecord);

 protected:
  void awake() override;
};

}  // namespace game
