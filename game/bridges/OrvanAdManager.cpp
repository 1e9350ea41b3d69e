/*
 * Serves the game's advertisement requests by walking a network order list and using the first
 * network that can show something. A rewarded request moves the caller's callback into
 * pendingFinish_, remembers place and network, and starts the video through a bridge; the bridge's
 * later message takes the callback, runs it and reports the view. Now and then an interstitial
 * stands in for the video, and then closing it pays the reward. Rewarded videos, interstitials and
 * banners are offered only while RedPacketData::IsChineseRedPacket() holds.
 */
#include "game/bridges/OrvanAdManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/AnyThinkManager.h"
#include "game/bridges/AppsflyerMgr.h"
#include "game/bridges/PlurionManager.h"
#include "game/cash/services/BuffTimeMgr.h"
#include "game/cash/services/DataManager.h"
#include "game/cash/services/NCommonHelper.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/SceneControlManager.h"

namespace game {

namespace {

std::vector<std::pair<int, std::function<void(const std::string&)>>>& purchaseCompleted() {
  // A function-local static is built on first use, so subscribing works however early it happens.
  static std::vector<std::pair<int, std::function<void(const std::string&)>>> subscribers;
  return subscribers;
}
int gNextPurchaseId = 1;

RedPacketData* cash() { return RedPacketData::Instance.get(); }

engine::PreferenceStore& prefs() { return engine::PreferenceStore::current(); }

// Until the cash client's first reply it works with twenty videos a day and no interstitial chances.
bool canWatchAds() { return !cash() || cash()->IsCanWatchAds(); }
float advInterstitialRate() { return cash() ? cash()->advInterstitialRate : 0.0f; }
float interstitialAdRate() { return cash() ? cash()->interstitialAdRate : 0.0f; }

}  // namespace

const std::vector<std::string>& OrvanAdManager::AdsShowSortList() { return RedPacketData::_adsShowSortList; }
const std::vector<std::string>& OrvanAdManager::BannerShowSortList() { return RedPacketData::_bannerShowSortList; }
const std::vector<std::string>& OrvanAdManager::NativeShowSortList() { return RedPacketData::_nativeShowSortList; }

void OrvanAdManager::awake() {
  // A second copy destroys its own object and leaves before the setup below, so attribution and
  // buff timing are not started again.
  if (instance && instance.get() != this) {
    engine::World::current().destroy(gameObject());
    return;
  }
  instance = this;
  engine::World::current().dontDestroyOnLoad(gameObject());
  // The key must already be in the field when awake() runs; PlatformBridges fills it beforehand.
  AppsflyerMgr::Initialize(Appsflyer_key);
  engine::Application::setTargetFrameRate(targetFrameRate);
  BuffTimeMgr::GetInstance().InitWorking(true);
}

void OrvanAdManager::onApplicationPause(bool paused) {
  // Back from a full-screen advertisement (or any absence): the music follows the player's setting again.
  if (!paused) RestoreMusic();
}

void OrvanAdManager::RestoreMusic() {
  if (auto* audio = engine::AudioManager::currentOrNull())
    audio->setMusicVolume(prefs().getInt("SoundBGM", 1) == 1 ? 1.0f : 0.0f);
}

// A network counts as ready only when its bridge has a video and DataManager still reports views
// left for it. Any name other than Topon or Plurion, such as "IronSource", is never ready.
bool OrvanAdManager::RewardReadyOn(const std::string& network) {
  if (network == AdsName_Topon) return AnyThinkManager::Instance()->IsRewardAdReady() && DataManager::IsRemainAdCount(network);
  if (network == AdsName_PLURION)
    return PlurionManager::Instance()->IsRewardVideoAdReady() && DataManager::IsRemainAdCount(network);
  return false;
}

// Unlike rewarded videos, interstitials are not checked against the remaining view count.
bool OrvanAdManager::InterstitialReadyOn(const std::string& network) {
  if (network == AdsName_Topon) return AnyThinkManager::Instance()->IsInterstitialAdReady();
  if (network == AdsName_PLURION) return PlurionManager::Instance()->IsInterstitialReady();
  return false;
}

bool OrvanAdManager::IsRewardReady() {
  if (!RedPacketData::IsChineseRedPacket()) return false;
  for (const auto& network : AdsShowSortList())
    if (RewardReadyOn(network)) return true;
  return false;
}

bool OrvanAdManager::isInterstitialAdReady() {
  // The same list the show walks: readiness on a network the list leaves out would show nothing.
  if (!RedPacketData::IsChineseRedPacket()) return false;
  for (const auto& network : AdsShowSortList())
    if (InterstitialReadyOn(network)) return true;
  return false;
}

// n is the number of rewarded requests before this one. Each event needs the previous failure's
// mark, so the third is sent only when the first three requests all found no video: if request 0
// fails but request 1 succeeds, NoAd2 stays unset and a failure at request 2 sends nothing.
void OrvanAdManager::FirstFailureEvents(int n) {
  if (n == 0) {
    AppsflyerMgr::TrackEvent("首次观看就失败1", "1");
    prefs().setInt("NoAd1", 1);
  } else if (n == 1 && prefs().getInt("NoAd1") == 1) {
    AppsflyerMgr::TrackEvent("首次观看就失败2", "1");
    prefs().setInt("NoAd2", 1);
  } else if (n == 2 && prefs().getInt("NoAd2") == 1) {
    AppsflyerMgr::TrackEvent("首次观看就失败3", "1");
  }
}

void OrvanAdManager::ShowRewardedAd(const std::string& placeName, bool record) {
  // The request owns the stored callback from here on; a request that shows nothing drops it.
  pendingFinish_ = std::move(adsFinishListerner);
  // A moved-from std::function has an unspecified state, so the field is emptied explicitly;
  // otherwise a later request could inherit this callback.
  adsFinishListerner = {};
  if (engine::Random::value() < advInterstitialRate() && isInterstitialAdReady()) {
    ShowInterstitialAd(true);
    return;
  }
  const int n = prefs().getInt("ShowRewardedAdCount");
  prefs().setInt("ShowRewardedAdCount", n + 1);
  // n is the count read before the increment, so the very first request passes 0.
  if (!IsRewardReady()) FirstFailureEvents(n);
  needRecord = record;
  adPlaceName = placeName;
  if (!canWatchAds()) {
    pendingFinish_ = {};
    ViewContoller::ShowMessageUI(LocalizeUtil::GetText("Text_option_title"), LocalizeUtil::GetText("NoVideoDes"), 30,
                                 "");
    return;
  }
  if (IsRewardReady()) {
    for (const auto& network : AdsShowSortList()) {
      // Set before the readiness test, but the loop breaks at the network it shows, so curAdpID
      // ends on that one: showing Topon gives the event "LoadRewardedAdTopon" below.
      // OnRewardedAdCompleted reports the same name.
      curAdpID = network;
      if (!RewardReadyOn(network)) continue;
      if (network == AdsName_Topon)
        AnyThinkManager::Instance()->ShowRewardAd();
      else
        PlurionManager::Instance()->ShowRewardAd();
      break;
    }
    AppsflyerMgr::TrackEvent("LoadRewardedAd" + curAdpID, "1");
    AppsflyerMgr::TrackEvent("total_reward", "1");
    // Silent during the video; completion, closing or the application's return from pause brings
    // the music back.
    if (auto* audio = engine::AudioManager::currentOrNull()) audio->setMusicVolume(0);
    return;
  }
  pendingFinish_ = {};
  using Buff = BuffTimeMgr::BuffTimeEnum;
  // Nothing is ready: a cooldown of at least 1 is shown with its remaining time, anything lower
  // gives the loading message instead.
  const int coolDown = BuffTimeMgr::GetInstance().GetAdCoolDown({Buff::BuadAdCooldown, Buff::GDTAdCooldown});
  if (coolDown >= 1) {
    ViewContoller::ShowMessageUI(LocalizeUtil::GetText("Text_option_title"), LocalizeUtil::GetText("Text_ads_tip"), 26,
                                 NCommonHelper::ConvertToTime(coolDown, 0));
    ViewContoller::UpdateMessageTime(coolDown);
  } else {
    ViewContoller::ShowMessageUI(LocalizeUtil::GetText("Text_option_title"), LocalizeUtil::GetText("ADLoading"), 30,
                                 "");
    AppsflyerMgr::TrackEvent("ADs_Loading", "1");
  }
}

void OrvanAdManager::OnRewardedAdCompleted() {
  // Taken before it runs: a late or repeated completion finds nothing to pay.
  AD_FINISH_STATE reward = std::move(pendingFinish_);
  pendingFinish_ = {};
  RestoreMusic();
  // Does nothing when the callback is empty or its owner has been destroyed; the reports below are
  // sent regardless.
  reward();
  AppsflyerMgr::TrackWatchAd();
  if (auto* c = cash()) {
    c->SendWatchVideoRequest(adPlaceName, curAdpID);
    c->UpdateAdsTimes(curAdpID);
  }
  DataManager::UpdateAdTimes(curAdpID);
  if (needRecord)
    RedPacketData::SendPlayerEvent(static_cast<int>(RedPacketData::TargetType::FINISH_COUNT),
                                   static_cast<int>(RedPacketData::FinshCountID::WATCH_VIDIO_COUNT), 0, 1);
  engine::Log::info("OnRewardedAdCompleted count = " + std::to_string(prefs().getInt("AdsLeftTimesEveryDay")));
}

// Leaves pendingFinish_ alone, so a completion message that arrives after the close still pays.
void OrvanAdManager::OnRewardedAdClosed() { RestoreMusic(); }

void OrvanAdManager::OnRewardedVideoAdClicked() {
  if (auto* c = cash()) c->AdsRewardedClick();
}

// Only an interstitial standing in for a rewarded video counts as a rewarded click.
void OrvanAdManager::onInterstitialAdClicked() {
  if (needReward)
    if (auto* c = cash()) c->AdsRewardedClick();
}

// An interstitial has no completion message, so closing it is what earns the reward. Ordinary
// ones, shown with needReward false, pay nothing.
void OrvanAdManager::onInterstitialAdClosed() {
  if (!needReward) return;
  // Emptied before the call, so a reward that starts another request does not have that request's
  // callback wiped here.
  AD_FINISH_STATE reward = std::move(pendingFinish_);
  pendingFinish_ = {};
  reward();
}

void OrvanAdManager::ShowInterstitialAd(bool reward) {
  // Kept for the click and close messages, which arrive later and carry no hint of why the
  // interstitial was shown.
  needReward = reward;
  if (!RedPacketData::IsChineseRedPacket()) return;
  for (const auto& network : AdsShowSortList()) {
    if (!InterstitialReadyOn(network)) continue;
    if (network == AdsName_Topon)
      AnyThinkManager::Instance()->ShowInterstitialAd();
    else
      PlurionManager::Instance()->ShowInterstitialAd();
    AppsflyerMgr::TrackEvent("ShowInterstitialAd", "1");
    return;
  }
  // No network could show one, so the waiting callback is dropped and cannot be paid by a later
  // advertisement.
  if (reward) pendingFinish_ = {};
}

void OrvanAdManager::ShowInterstitialAdProb() {
  if (engine::Random::value() < interstitialAdRate()) ShowInterstitialAd(false);
}

void OrvanAdManager::ShowBannerAd() {
  // A non-empty curBanner means a banner is already up; further calls do nothing until
  // HideBannerAd clears it.
  if (!curBanner.empty() || !RedPacketData::IsChineseRedPacket()) return;
  for (const auto& network : BannerShowSortList()) {
    if (network == AdsName_PLURION && PlurionManager::Instance()->IsBannerReady()) {
      PlurionManager::Instance()->ShowBannerAd();
      curBanner = network;
      return;
    }
    // Topon is taken without a readiness check, so it ends the walk: in the order Topon, Plurion,
    // the second is never tried.
    if (network == AdsName_Topon) {
      curBanner = network;
      AnyThinkManager::Instance()->ShowBannerAd();
      return;
    }
  }
}

void OrvanAdManager::HideBannerAd(bool force) {
  auto* scenes = SceneControlManager::InstanceOrNull();
  // An unforced hide keeps the banner in the lobby. Without a scene manager the banner is hidden
  // as in any other scene.
  if (!force && scenes && scenes->CurrentSceneType == SceneType::Lobby) return;
  if (curBanner == AdsName_Topon)
    AnyThinkManager::Instance()->HideBannerAd();
  else if (curBanner == AdsName_PLURION)
    PlurionManager::Instance()->HideBannerAd();
  curBanner.clear();
}

void OrvanAdManager::ShowNativeAd() {
  for (const auto& network : NativeShowSortList()) {
    if (network == AdsName_PLURION && PlurionManager::Instance()->IsNativeReady()) {
      PlurionManager::Instance()->ShowNativeAd();
      curNative = network;
      return;
    }
    if (network == AdsName_Topon && AnyThinkManager::Instance()->IsNativeAdReady()) {
      AnyThinkManager::Instance()->ShowNativeAd();
      curNative = network;
      return;
    }
  }
}

void OrvanAdManager::HideNativeAd() {
  if (curNative == AdsName_PLURION)
    PlurionManager::Instance()->HideNativeAd();
  else if (curNative == AdsName_Topon)
    AnyThinkManager::Instance()->RemoveNativeAd();
}

void OrvanAdManager::ShowSplashAd() {
  // Iterates over a copy, since a callback may subscribe or unsubscribe and so change
  // splashClose_. One removed during the round is still called in it.
  auto subscribers = splashClose_;
  for (auto& [id, fn] : subscribers) fn();
}

void OrvanAdManager::OnSplashClose() { ShowSplashAd(); }

int OrvanAdManager::SubscribeSplashClose(std::function<void()> fn) {
  splashClose_.emplace_back(nextSplashId_, std::move(fn));
  // Returns the id just stored and then advances it, so ids start at 1 and are not reused.
  return nextSplashId_++;
}

void OrvanAdManager::UnsubscribeSplashClose(int id) {
  std::erase_if(splashClose_, [id](const auto& s) { return s.first == id; });
}

// The list is shared and static, so subscribing needs no OrvanAdManager object.
int OrvanAdManager::SubscribePurchaseCompleted(std::function<void(const std::string&)> fn) {
  purchaseCompleted().emplace_back(gNextPurchaseId, std::move(fn));
  return gNextPurchaseId++;
}

void OrvanAdManager::UnsubscribePurchaseCompleted(int id) {
  std::erase_if(purchaseCompleted(), [id](const auto& s) { return s.first == id; });
}

}  // namespace game
