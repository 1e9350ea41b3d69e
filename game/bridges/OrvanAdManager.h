#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

// The one object through which the game asks for advertisements: rewarded videos (whose completion
// callback grants the reward), interstitials, the bottom banner and the native panel. It picks a kit
// bridge by network name in the cash server's order and reports every completed rewarded view.
class OrvanAdManager : public engine::Component {
 public:
  // The completion callback of a rewarded advertisement. It holds its owner weakly: once the owner
  // (the popup that asked) is destroyed, the callback does nothing.
  class AD_FINISH_STATE {
   public:
    AD_FINISH_STATE() = default;
    AD_FINISH_STATE(std::nullptr_t) {}
    // An owner-less callback must capture only handles, never a raw pointer to a component.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, AD_FINISH_STATE>>>
    AD_FINISH_STATE(F&& fn) : fn_(std::forward<F>(fn)) {}
    AD_FINISH_STATE(const engine::Object* owner, std::function<void()> fn)
        : fn_(std::move(fn)), owner_(owner ? owner->liveness() : nullptr), owned_(owner != nullptr) {}
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool ownerAlive() const { return !owned_ || (owner_ && owner_->alive); }
    void operator()() const {
      if (fn_ && ownerAlive()) fn_();
    }

   private:
    std::function<void()> fn_;
    std::shared_ptr<engine::Liveness> owner_;
    bool owned_ = false;
  };

  static constexpr const char* AdsName_PLURION = "Plurion";
  static constexpr const char* AdsName_Topon = "Topon";
  static constexpr const char* AdsName_Ironsource = "IronSource";

  const char* typeName() const override { return "OrvanAdManager"; }
  static inline engine::Ref<OrvanAdManager> instance;

  // The attribution developer key: a deployment setting of the object.
  std::string Appsflyer_key;
  std::string AppID_IOS;
  int targetFrameRate = 30;
  std::string curAdpID = AdsName_Ironsource;
  std::string adPlaceName;
  std::string curBanner;
  std::string curNative;
  bool needRecord = false;
  bool needReward = false;
  // The caller's completion callback, stored right before ShowRewardedAd. The request takes it: it
  // runs at most once, for the advertisement that request showed.
  AD_FINISH_STATE adsFinishListerner;

  void SetAdsFinishedListener(AD_FINISH_STATE listener) { adsFinishListerner = std::move(listener); }
  void ShowRewardedAd(const std::string& placeName, bool record);
  void ShowInterstitialAd(bool reward);
  void ShowInterstitialAdProb();
  void ShowBannerAd();
  void HideBannerAd(bool force);
  void ShowNativeAd();
  void HideNativeAd();
  bool IsRewardReady();
  bool isInterstitialAdReady();
  void ShowSplashAd();
  void OnSplashClose();

  // Called by the bridges.
  void OnRewardedAdCompleted();
  void OnRewardedVideoAdClicked();
  void onInterstitialAdClosed();
  void onInterstitialAdClicked();
  void OnRewardedAdClosed();
  void ReopenBGM() {}

  // Raised by ShowSplashAd and OnSplashClose; no splash advertisement exists.
  int SubscribeSplashClose(std::function<void()> fn);
  void UnsubscribeSplashClose(int id);
  static int SubscribePurchaseCompleted(std::function<void(const std::string&)> fn);
  static void UnsubscribePurchaseCompleted(int id);

  // The order lists and rates the cash client holds; its start values while there is none.
  static const std::vector<std::string>& AdsShowSortList();
  static const std::vector<std::string>& BannerShowSortList();
  static const std::vector<std::string>& NativeShowSortList();

 protected:
  void awake() override;
  void onApplicationPause(bool paused) override;

 private:
  bool RewardReadyOn(const std::string& network);
  bool InterstitialReadyOn(const std::string& network);
  void FirstFailureEvents(int requestsBefore);
  void ShowNoVideoMessage();
  void RestoreMusic();

  // The callback of the rewarded request in progress (or of the interstitial shown for it).
  AD_FINISH_STATE pendingFinish_;
  std::vector<std::pair<int, std::function<void()>>> splashClose_;
  int nextSplashId_ = 1;
};

}  // namespace game
