/*
 * Tests the two kit bridges through the facade: retries after failed loads, the reload that
 * follows a close or hide, banner size and late banners, and the way clicks travel to the cash
 * component. Most tests narrow an order list to Topon, which routes the call to the AnyThink
 * bridge, and then count loads on that kit's slots. Load settings must be made before startAds(),
 * which triggers the first loads, and time passes only through frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/kits/AdBannerStandIn.h"
#include "engine/render/Screen.h"
#include "game/bridges/AdFixture.h"

using namespace game;
using testing_support::AdFixture;

namespace {
// Adds access to the AnyThink slots and a clock in seconds; the latter rounds to whole frames, so
// at 30 a second 2.8 s become 84 frames.
class AdKitBridgeTest : public AdFixture {
 protected:
  const engine::AdSlot& slot(Kind k) { return engine::Kits::current().anyThink().slot(k); }
  // The facade sets the frame rate; headless, each frame is one step of it.
  void seconds(double s) { frames(static_cast<int>(s * engine::Application::targetFrameRate() + 0.5)); }
};
}  // namespace

// The wait is tested from both sides: no new load after 2.8 s, exactly one more after a further
// 0.4 s. The few frames run by startAds() come on top and still leave the first check short of 3
// s.
TEST_F(AdKitBridgeTest, AFailedLoadIsTriedAgainThreeSecondsLater) {
  struct Case {
    const char* kind;
    Kind failing;
    Kind reloaded;  // a failed native load reloads the banner, not itself
  };
  const Case cases[] = {{"rewarded", Kind::Rewarded, Kind::Rewarded},
                        {"interstitial", Kind::Interstitial, Kind::Interstitial},
                        {"banner", Kind::Banner, Kind::Banner},
                        {"native", Kind::Native, Kind::Banner}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    restart();
    ready("Topon", c.kind, false);
    startAds();
    // Both counts are taken after start-up, when the first load has already failed. For the native
    // row they belong to different slots, so the banner's count rises while the native one stays
    // at 1.
    const int failing = slot(c.failing).loads(), reloaded = slot(c.reloaded).loads();
    EXPECT_EQ(failing, 1);
    seconds(2.8);
    EXPECT_EQ(slot(c.reloaded).loads(), reloaded) << "not before 3 s";
    seconds(0.4);
    EXPECT_EQ(slot(c.reloaded).loads(), reloaded + 1);
    if (c.failing != c.reloaded) {
      EXPECT_EQ(slot(c.failing).loads(), 1) << "the native slot stays empty";
      EXPECT_FALSE(slot(c.failing).ready());
    }
  }
}

// Each slot has loaded once at start-up, so a count of 2 after the close or hide means exactly one
// reload.
TEST_F(AdKitBridgeTest, EveryCloseLoadsTheNextAdvertisementAtOnce) {
  startAds();
  RedPacketData::_adsShowSortList = {"Topon"};
  RedPacketData::_bannerShowSortList = {"Topon"};
  RedPacketData::_nativeShowSortList = {"Topon"};

  request();
  settings().set("ads/outcome", "skip");
  untilPanelCloses();
  EXPECT_EQ(slot(Kind::Rewarded).loads(), 2) << "a video closed without reward loads the next";
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(prefs().getInt("watchAdsTimes"), 0) << "and reports nothing";

  ads->ShowInterstitialAd(false);
  untilPanelCloses();
  EXPECT_EQ(slot(Kind::Interstitial).loads(), 2);

  ads->ShowBannerAd();
  ads->HideBannerAd(true);
  EXPECT_EQ(slot(Kind::Banner).loads(), 2) << "hiding the banner loads the next";
  EXPECT_FALSE(AnyThinkManager::Instance()->IsBannerAdReady());
  frames(2);
  EXPECT_TRUE(AnyThinkManager::Instance()->IsBannerAdReady());

  ads->ShowNativeAd();
  ads->HideNativeAd();
  EXPECT_EQ(slot(Kind::Native).loads(), 2);
}

TEST_F(AdKitBridgeTest, TheBannerSpansTheScreenAtSixHundredFortyToOneHundred) {
  // 1080 * 100 / 640 is 168.75, and the fraction is dropped.
  EXPECT_EQ(AnyThinkManager::BannerHeight(1080), 168);
  EXPECT_EQ(AnyThinkManager::BannerHeight(640), 100);
  startAds();
  RedPacketData::_bannerShowSortList = {"Topon"};
  ads->ShowBannerAd();
  auto* banner = engine::World::current().findObjectOfType<engine::AdBannerStandIn>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->heightPixels(), AnyThinkManager::BannerHeight(engine::Screen::width()));
}

// Posts the controller's messages by object and method name, as the kit would, and runs a frame
// for delivery. needReward decides whether an interstitial's click is recorded; a video's click
// needs no such flag.
TEST_F(AdKitBridgeTest, TheControllersMessagesReachTheFacade) {
  startAds();
  engine->bus().post("PlurionManager", "OnRewardedVideoAdDidClick");
  frames(1);
  EXPECT_TRUE(cash->isAdsClick);
  cash->isAdsClick = false;
  ads->needReward = false;
  engine->bus().post("PlurionManager", "OnInterstitialAdDidClick");
  frames(1);
  EXPECT_FALSE(cash->isAdsClick) << "an interstitial's click counts only when it stands in for a video";
  ads->needReward = true;
  engine->bus().post("PlurionManager", "OnInterstitialAdDidClick");
  frames(1);
  EXPECT_TRUE(cash->isAdsClick);
}

// The click is held in isAdsClick until the watched-video report uses it and clears it, so it
// cannot be counted for the next video.
TEST_F(AdKitBridgeTest, AClickOnTheStandInVideoIsCarriedByTheReport) {
  startAds();
  RedPacketData::_adsShowSortList = {"Topon"};
  request();
  engine::AdVideoStandIn::showing()->OnPressAd();
  frames(1);
  EXPECT_TRUE(cash->isAdsClick);
  settings().set("ads/outcome", "complete");
  untilPanelCloses();
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(cash->isAdsClick) << "the report took the click";
  EXPECT_EQ(prefs().getInt("Toponcount"), 1);
}

TEST_F(AdKitBridgeTest, ABannerAskedForBeforeItLoadedShowsOnceItHas) {
  set("Topon", "banner", "loadDelay", 1.0);
  // The banner's load takes 1 s here, so the show call comes while it is pending. The wish is
  // remembered and met when the load answers, within the 33 frames of the 1.1 s wait.
  startAds();
  RedPacketData::_bannerShowSortList = {"Topon"};
  ads->ShowBannerAd();
  EXPECT_EQ(ads->curBanner, "Topon");
  EXPECT_FALSE(engine::Kits::current().anyThink().bannerShowing());
  seconds(1.1);
  EXPECT_TRUE(engine::Kits::current().anyThink().bannerShowing());
  ads->HideBannerAd(true);
  EXPECT_FALSE(engine::Kits::current().anyThink().bannerShowing());
}
