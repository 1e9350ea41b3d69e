#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/kits/AdSlot.h"
#include "engine/kits/NativeAdLayout.h"

namespace engine {

class AdBannerStandIn;
class AdNativeStandIn;

// Desktop stand-in of the AnyThink advertisement kit (network "Topon"): four kit objects (rewarded
// video, interstitial, banner, native), each loading for a unit id and telling its listener what
// happened. The listener is a game object reached by name through the message bus; every event is a
// message whose argument is a JSON object with "unitId" and, where they apply, "code", "message" and
// "isReward". Events:
//   rewarded: onRewardedVideoLoaded, onRewardedVideoLoadFailed, onRewardedVideoPlayStart,
//     onRewardedVideoPlayEnd, onRewardedVideoPlayFailed, onReward, onRewardedVideoClicked,
//     onRewardedVideoClosed;
//   interstitial: onInterstitialLoaded, onInterstitialLoadFailed, onInterstitialShown,
//     onInterstitialShowFailed, onInterstitialVideoStart, onInterstitialVideoEnd, onInterstitialClicked,
//     onInterstitialClosed;
//   banner: onAdLoad, onAdLoadFail, onAdImpress, onAdClick, onAdClose;
//   native: onNativeLoaded, onAdLoadFail (the same message as the banner's), onNativeImpressed,
//     onNativeClicked, onNativeCloseButtonClicked.
class AnyThinkKit {
 public:
  static constexpr const char* kNetwork = "Topon";
  enum class Kind { Rewarded, Interstitial, Banner, Native };

  AnyThinkKit();
  ~AnyThinkKit();
  AnyThinkKit(const AnyThinkKit&) = delete;
  AnyThinkKit& operator=(const AnyThinkKit&) = delete;

  void setListener(Kind kind, std::string target);
  // Extras of a banner load: "width" and "height" in pixels.
  void load(Kind kind, const std::string& unitId, const nlohmann::json& extras = nlohmann::json::object());
  bool hasAdReady(Kind kind, const std::string& unitId) const;
  void showRewarded(const std::string& unitId);
  void showInterstitial(const std::string& unitId);
  // Only the bottom position is offered; asked for before one has loaded, it shows once one does.
  void showBanner(const std::string& unitId);
  void removeBanner(const std::string& unitId);
  void renderNative(const std::string& unitId, const NativeAdLayout& layout);
  void removeNative(const std::string& unitId);

  // What the last banner load asked for, and what is on screen.
  int bannerHeight() const { return bannerHeight_; }
  bool bannerShowing() const;
  bool nativeShowing() const;
  const std::string& unitOf(Kind kind) const { return part(kind).unit; }
  const AdSlot& slot(Kind kind) const { return part(kind).slot; }

 private:
  struct Part {
    explicit Part(const char* kind) : slot(kNetwork, kind) {}
    AdSlot slot;
    std::string listener;
    std::string unit;
  };
  Part& part(Kind kind);
  const Part& part(Kind kind) const;
  void send(const Part& p, const char* event, nlohmann::json extra = nlohmann::json::object()) const;
  void showFullScreen(Kind kind, const std::string& unitId);

  Part rewarded_{"rewarded"};
  Part interstitial_{"interstitial"};
  Part banner_{"banner"};
  Part native_{"native"};
  int bannerHeight_ = 0;
  bool bannerWanted_ = false;
  Ref<AdBannerStandIn> bannerView_;
  Ref<AdNativeStandIn> nativeView_;
};

}  // namespace engine
