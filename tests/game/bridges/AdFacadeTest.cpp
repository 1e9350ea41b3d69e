#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "game/bridges/AdFixture.h"
#include "engine/render/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/kits/AdNativeStandIn.h"
#include "game/foundation/SceneControlManager.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/cash/activities/LevelRedData.h"
#include "support/LogCapture.h"

using namespace game;
using testing_support::AdFixture;

namespace {

// Compares whole strings, so an event name has to be given in full, with the network suffix where
// the facade adds one.
bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Tells the network from the panel's caption: no panel gives an empty string, and a caption
// without "Topon" counts as Plurion. The empty result lets a table row state "nothing shown" in
// the same column as a network name.
std::string showingNetwork() {
  auto* panel = engine::AdVideoStandIn::showing();
  if (!panel) return "";
  return panel->TextCaption->text().find("Topon") != std::string::npos ? "Topon" : "Plurion";
}

class AdFacadeTest : public AdFixture {};

}  // namespace

// The rate is set to 50 first, so the 30 read afterwards can only come from starting the facade. A
// second facade must leave the static instance pointing at the first one. Its object is looked up
// by name after a frame, because the removal is only expected to be complete by then, and the
// pointer to the second component is not used again.
TEST_F(AdFacadeTest, MadeItLowersTheFrameRateAndStartsTheAttributionKit) {
  engine::Application::setTargetFrameRate(50);
  startAds();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_TRUE(engine::Kits::current().attribution().started());
  EXPECT_EQ(engine::Kits::current().attribution().receiver(), "AppsFlyerTrackerCallbacks");
  auto* second = engine::GameObject::create("Again")->addComponent<OrvanAdManager>();
  EXPECT_EQ(OrvanAdManager::instance.get(), ads) << "a second facade removes itself";
  frames(1);
  (void)second;
  EXPECT_EQ(engine::World::current().find("Again"), nullptr);
}

// A network is taken when it is on the order list, ready and below its daily limit; the first name
// on the list that meets all three wins. With Plurion first, both ready and Plurion spent, the
// choice falls to Topon. Names the facade does not know, such as "Other", are passed over without
// ending the search.
TEST_F(AdFacadeTest, TheOrderListReadinessAndQuotaPickTheNetwork) {
  struct Case {
    std::vector<std::string> order;
    bool plurionReady, toponReady;
    bool plurionSpent, toponSpent;  // the network's counter is at its limit
    std::string shown;              // "" for none: the loading message
  };
  const Case cases[] = {
      {{"Plurion", "Topon"}, true, true, false, false, "Plurion"},
      {{"Topon", "Plurion"}, true, true, false, false, "Topon"},
      {{"Topon", "Plurion"}, true, false, false, false, "Plurion"},
      {{"Plurion", "Topon"}, true, true, true, false, "Topon"},
      {{"Plurion", "Topon"}, true, true, true, true, ""},
      {{"Topon"}, true, false, false, false, ""},
      {{"IronSource", "Other", "Plurion"}, true, true, false, false, "Plurion"},
      {{"Plurion", "Topon"}, false, false, false, false, ""},
  };
  // Each case needs its own restart: it empties the counters of the case before and puts the order
  // lists back to the default, which is why c.order is assigned after it.
  for (const auto& c : cases) {
    // Builds a short trace label from the row, for example "Plurion PT Pspent" for the fourth one.
    std::string label = c.order.front() + (c.plurionReady ? " P" : " -") + (c.toponReady ? "T" : "-") +
                        (c.plurionSpent ? " Pspent" : "") + (c.toponSpent ? " Tspent" : "");
    SCOPED_TRACE(label);
    restart();
    ready("Plurion", "rewarded", c.plurionReady);
    ready("Topon", "rewarded", c.toponReady);
    startAds();
    RedPacketData::_adsShowSortList = c.order;
    // The limits differ per network, 2 and 3, so a mix-up of the two counters would show. An
    // unspent Plurion stands at 1, one below its limit, and must still be accepted; at 2 it has
    // reached the limit and is refused.
    FunctionLimitData::SetAdWatchCountLimit({{"Plurion", 2}, {"Topon", 3}});
    prefs().setInt("Plurioncount", c.plurionSpent ? 2 : 1);
    prefs().setInt("Toponcount", c.toponSpent ? 3 : 0);
    // The readiness query has to apply the same list, readiness and quota rules as the request,
    // otherwise a button could be offered that leads to the loading message.
    EXPECT_EQ(ads->IsRewardReady(), !c.shown.empty());
    testing_support::LogCapture log(engine::LogLevel::Info);
    request();
    frames(2);
    EXPECT_EQ(showingNetwork(), c.shown);
    if (c.shown.empty()) {
      EXPECT_TRUE(has(events(), "ADs_Loading"));
      EXPECT_TRUE(log.Contains("still loading")) << "the loading message";
    } else {
      EXPECT_EQ(ads->curAdpID, c.shown);
      EXPECT_TRUE(has(events(), "LoadRewardedAd" + c.shown));
      EXPECT_TRUE(has(events(), "total_reward"));
    }
  }
}

// The three events are numbered by request and stop for good once a video has been shown. In "a
// video second" the first request sends f1, the second shows a video, and the third finds none but
// still sends nothing. In "never a video" the fourth request is past the limit of three.
TEST_F(AdFacadeTest, OnlyTheFirstThreeRequestsInARowWithoutAVideoSendTheFirstFailureEvents) {
  const std::string f1 = "首次观看就失败1", f2 = "首次观看就失败2", f3 = "首次观看就失败3";
  struct Case {
    const char* name;
    std::vector<bool> videoReady;  // per request
    std::vector<std::vector<std::string>> sent;
  };
  const Case cases[] = {
      {"never a video", {false, false, false, false}, {{f1}, {f2}, {f3}, {}}},
      {"a video first", {true, false, false}, {{}, {}, {}}},
      {"a video second", {false, true, false}, {{f1}, {}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ready("Plurion", "rewarded", false);
    ready("Topon", "rewarded", false);
    startAds();
    // Each pass is one request. Where a video is wanted, readiness is switched on and the retry
    // awaited before asking; at 30 frames a second the 3 s take 90 frames, so 100 leave a margin
    // of 10.
    for (size_t i = 0; i < c.videoReady.size(); ++i) {
      if (c.videoReady[i]) {
        ready("Plurion", "rewarded", true);
        frames(100);  // the controller tries again 3 s after a failed load (30 frames a second)
        ASSERT_TRUE(ads->IsRewardReady());
      }
      // Empties the list so that what is read below belongs to this request alone.
      clearEvents();
      request();
      std::vector<std::string> failures;
      // A request sends other events too, so only names starting with the common prefix of the
      // three failure events are kept.
      for (const auto& e : events())
        if (e.rfind("首次", 0) == 0) failures.push_back(e);
      EXPECT_EQ(failures, c.sent[i]) << "request " << i + 1;
      // The counter goes up by one for every request, with or without a video, so it equals the
      // request's number.
      EXPECT_EQ(prefs().getInt("ShowRewardedAdCount"), static_cast<int>(i) + 1);
      if (c.videoReady[i]) {
        // Readiness goes off before the panel closes, because the close loads the next video and
        // that load has to fail for the following request to find none. "skip" closes the panel
        // without a reward, and the outcome is then set back for the next request.
        ready("Plurion", "rewarded", false);
        settings().set("ads/outcome", "skip");
        untilPanelCloses();
        settings().set("ads/outcome", "none");
      }
    }
  }
}

// Fixes the order of a completion: callback, watched-video report, then the task event if the
// request asked for it, then the count line. The callback looks at the state from inside, when no
// counter may have moved yet; the order of the rest is read from the positions of log lines.
TEST_F(AdFacadeTest, ACompletionPaysFirstThenReportsThenSendsTheTaskEvent) {
  for (bool record : {false, true}) {
    SCOPED_TRACE(record ? "with the task event" : "without");
    restart();
    startAds();
    testing_support::LogCapture log(engine::LogLevel::Debug);
    std::vector<std::string> seenAtReward;
    // Runs in the middle of the completion and copies the events sent so far, since the list read
    // after the close can no longer tell what came before the payment. It refers to locals of this
    // loop pass, so the panel must close before the pass ends.
    ads->adsFinishListerner = [&] {
      ++paid;
      seenAtReward = events();
      EXPECT_EQ(prefs().getInt("watchAdsTimes"), 0);
      EXPECT_EQ(prefs().getInt("AdsLeftTimesEveryDay"), 0);
      EXPECT_EQ(prefs().getInt("Plurioncount"), 0);
      EXPECT_FALSE(log.Contains("cash task event"));
    };
    // Calls the facade directly, because request() would replace the callback set above. Events
    // are cleared only after the show, which leaves just those of the completion.
    ads->ShowRewardedAd("GameStart", record);
    clearEvents();
    settings().set("ads/outcome", "complete");
    untilPanelCloses();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(has(seenAtReward, "RewardedAdCompleted")) << "the reward comes before the reports";
    EXPECT_TRUE(has(events(), "RewardedAdCompleted"));
    EXPECT_EQ(prefs().getInt("watchAdsTimes"), 1);
    // Despite its name this value counts up with each watched video, from 0 to 1 here. The stored
    // copy and the one in the cash component must agree.
    EXPECT_EQ(prefs().getInt("AdsLeftTimesEveryDay"), 1);
    EXPECT_EQ(cash->AdsLeftTimesEveryDay, 1);
    EXPECT_EQ(prefs().getInt("Plurioncount"), 1);
    // Gives the index of the first log line containing the text, or -1 when there is none, so two
    // indices can be compared for order.
    auto at = [&](const std::string& part) {
      auto it = std::find_if(log.lines.begin(), log.lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
      return it == log.lines.end() ? -1 : static_cast<int>(it - log.lines.begin());
    };
    int report = at("watched-video report (place 'GameStart', network Plurion");
    int task = at("cash task event 100/1003/0/1");
    // Has to stop the test on failure: with a missing report the index would be -1, and the
    // comparisons below would pass for any line found.
    ASSERT_GE(report, 0);
    if (record) {
      EXPECT_GT(task, report);
    } else {
      EXPECT_EQ(task, -1);
    }
    EXPECT_GT(at("OnRewardedAdCompleted count = 1"), report);
  }
}

// Covers both ways a payment must not happen: a completion that arrives again, and a callback
// whose owner has been destroyed. The callback is used up by the first completion, while the
// reporting is not tied to it and runs each time.
TEST_F(AdFacadeTest, ARewardIsPaidOnceAndNeverToAPopupThatIsGone) {
  startAds();
  request();
  engine::AdVideoStandIn::showing()->OnPressAd();
  // Ten frames at 30 a second are about 0.33 s, longer than the 0.1 s video. The panel must still
  // be open afterwards, which shows that neither the click nor the end of the playing time closes
  // it by itself.
  frames(10);
  ASSERT_NE(engine::AdVideoStandIn::showing(), nullptr);
  engine::AdVideoStandIn::showing()->OnPressFinish();
  EXPECT_EQ(paid, 0) << "the kit answers between frames, never inside the call";
  frames(2);
  EXPECT_EQ(paid, 1);
  // Two more completions, one called directly on the facade and one posted as the controller's
  // message. Together with the real one they make the 3 counted below, with still a single payout.
  ads->OnRewardedAdCompleted();
  engine->bus().post("PlurionManager", "OnRewardedVideoAdRewarded");
  frames(2);
  EXPECT_EQ(paid, 1) << "a late or repeated completion pays nothing";
  EXPECT_EQ(prefs().getInt("watchAdsTimes"), 3) << "each completion is still reported";

  // A popup that asked and was closed before the video ended.
  auto* popup = engine::GameObject::create("Popup");
  auto* owner = popup->addComponent<engine::Component>();
  int popupPaid = 0;
  // Binding the callback to a component ties its life to the popup: once the popup is destroyed,
  // the finished video finds no live owner and the lambda is not run. A plain lambda, as request()
  // uses, has no such tie.
  ads->adsFinishListerner = OrvanAdManager::AD_FINISH_STATE(owner, [&] { ++popupPaid; });
  ads->ShowRewardedAd("GameStart", true);
  frames(3);
  ASSERT_NE(engine::AdVideoStandIn::showing(), nullptr) << "the next video loaded after the close";
  // Destroyed while the video is still up, with frames run before the finish, so the owner is gone
  // when the completion comes.
  engine::World::current().destroy(popup);
  frames(10);
  engine::AdVideoStandIn::showing()->OnPressFinish();
  frames(2);
  EXPECT_EQ(popupPaid, 0);
}

// The volume must be zero as soon as the request returns, while the pause is checked a frame
// later. Afterwards both must be undone however the video ended, since a skip brings no completion
// to rely on.
TEST_F(AdFacadeTest, TheMusicIsSilentDuringAVideoAndFollowsTheSettingAfterwards) {
  struct Case {
    const char* name;
    std::vector<std::string> order;
    const char* outcome;
    int soundSetting;
  };
  const Case cases[] = {
      {"Plurion watched", {"Plurion"}, "complete", 1},
      {"Plurion skipped: back on resume", {"Plurion"}, "skip", 1},
      {"Topon skipped: back on close", {"Topon"}, "skip", 1},
      {"music switched off", {"Topon"}, "complete", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    startAds();
    prefs().setInt("SoundBGM", c.soundSetting);
    auto& audio = engine->audio();
    // Starts at half volume so that the result shows its source: 1 or 0 afterwards follows the
    // stored setting, whereas putting back the former volume would give 0.5.
    audio.setMusicVolume(0.5f);
    RedPacketData::_adsShowSortList = c.order;
    request();
    EXPECT_EQ(audio.musicVolume(), 0);
    frames(1);
    EXPECT_TRUE(engine->runtime().paused()) << "a full-screen advertisement takes the foreground";
    settings().set("ads/outcome", c.outcome);
    untilPanelCloses();
    EXPECT_FALSE(engine->runtime().paused());
    EXPECT_EQ(audio.musicVolume(), c.soundSetting == 1 ? 1.0f : 0.0f);
  }
}

// An interstitial may take the place of a video, and the player is paid when it closes. It leaves
// the video bookkeeping alone: neither ShowRewardedAdCount nor watchAdsTimes moves. Only the rates
// 0 and 1 are used, so each row has one fixed result.
TEST_F(AdFacadeTest, AnInterstitialStandsInForARewardedVideoByTheServersRate) {
  struct Case {
    const char* name;
    float rate;
    std::vector<std::string> order;
    bool plurionInterstitial, toponInterstitial;
    bool interstitialShown;
  };
  const Case cases[] = {
      {"rate 0: never", 0.0f, {"Plurion", "Topon"}, true, true, false},
      {"rate 1, one ready", 1.0f, {"Plurion", "Topon"}, false, true, true},
      // Ready only on a network the list leaves out: the rewarded road goes on instead of showing nothing.
      {"rate 1, ready off the list", 1.0f, {"Plurion"}, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ready("Plurion", "interstitial", c.plurionInterstitial);
    ready("Topon", "interstitial", c.toponInterstitial);
    startAds();
    // The rate belongs to the cash component that startAds() creates, so it can only be set after
    // that call.
    cash->advInterstitialRate = c.rate;
    RedPacketData::_adsShowSortList = c.order;
    request("yiyuan", true);
    auto* panel = engine::AdVideoStandIn::showing();
    ASSERT_NE(panel, nullptr) << "something is always shown";
    EXPECT_EQ(!panel->rewarded(), c.interstitialShown);
    EXPECT_EQ(prefs().getInt("ShowRewardedAdCount"), c.interstitialShown ? 0 : 1);
    EXPECT_EQ(has(events(), "ShowInterstitialAd"), c.interstitialShown);
    settings().set("ads/outcome", "complete");
    untilPanelCloses();
    EXPECT_EQ(paid, 1) << "paid on the interstitial's close or the video's end";
    EXPECT_EQ(prefs().getInt("watchAdsTimes"), c.interstitialShown ? 0 : 1) << "an interstitial is not reported";
  }
}

// Two separate refusals: the day's count has reached its total, and the ban flag is set while the
// count is back at 0. The completion called at the end would pay if a refused request had left its
// callback behind.
TEST_F(AdFacadeTest, NoVideoIsShownOverTheDaysTotalOrWhenTheServerForbidsIt) {
  startAds();
  cash->AdsLeftTimesEveryDay = cash->AdsTotalTimesEveryDay;
  testing_support::LogCapture log(engine::LogLevel::Info);
  request();
  EXPECT_EQ(engine::AdVideoStandIn::showing(), nullptr);
  EXPECT_TRUE(log.Contains("watched all of today's videos"));
  cash->AdsLeftTimesEveryDay = 0;
  cash->isBanWatchAds = true;
  request();
  EXPECT_EQ(engine::AdVideoStandIn::showing(), nullptr);
  ads->OnRewardedAdCompleted();
  EXPECT_EQ(paid, 0) << "a refused request keeps no callback";
}

// An unforced hide leaves the banner up in the lobby and removes it in the game scene; a forced
// hide removes it in both. Showing twice before hiding checks that one hide is enough for repeated
// shows.
TEST_F(AdFacadeTest, TheLobbyKeepsItsBannerUnlessForced) {
  auto* scenes = engine::GameObject::create("Scenes")->addComponent<SceneControlManager>();
  // Matters only for the last step, where Topon is put first: curBanner then names it although no
  // banner of it is on screen. The name tells which network was asked, not what is visible.
  ready("Topon", "banner", false);
  startAds();
  for (auto scene : {SceneType::Lobby, SceneType::Game}) {
    scenes->CurrentSceneType = scene;
    ads->ShowBannerAd();
    EXPECT_EQ(ads->curBanner, "Plurion");
    EXPECT_TRUE(engine::Kits::current().plurion().bannerShowing());
    ads->ShowBannerAd();
    ads->HideBannerAd(false);
    EXPECT_EQ(ads->curBanner == "Plurion", scene == SceneType::Lobby);
    ads->HideBannerAd(true);
    EXPECT_EQ(ads->curBanner, "");
    EXPECT_FALSE(engine::Kits::current().plurion().bannerShowing());
    frames(2);  // the controller loads the next banner
  }
  // Topon is taken without asking whether its banner is ready.
  RedPacketData::_bannerShowSortList = {"Topon", "Plurion"};
  ads->ShowBannerAd();
  EXPECT_EQ(ads->curBanner, "Topon");
  EXPECT_FALSE(engine::Kits::current().anyThink().bannerShowing());
}

// curNative remembers the last network shown and is not cleared by a hide, so a further hide goes
// to the same bridge again. That call starts a load unless one is running: one load from the
// start, a second from the first hide, no more while it is pending, and a third after two frames
// have let it answer.
TEST_F(AdFacadeTest, TheNativePanelFollowsItsOrderListAndHidesByTheLastShown) {
  startAds();
  auto& any = engine::Kits::current().anyThink();
  RedPacketData::_nativeShowSortList = {"Topon", "Plurion"};
  ads->ShowNativeAd();
  EXPECT_EQ(ads->curNative, "Topon");
  ASSERT_TRUE(any.nativeShowing());
  ads->HideNativeAd();
  EXPECT_FALSE(any.nativeShowing());
  EXPECT_EQ(any.slot(AdFixture::Kind::Native).loads(), 2) << "removing it loads the next";
  ads->HideNativeAd();
  EXPECT_EQ(any.slot(AdFixture::Kind::Native).loads(), 2) << "a load in progress is not asked again";
  frames(2);
  ads->HideNativeAd();
  EXPECT_EQ(ads->curNative, "Topon");
  EXPECT_EQ(any.slot(AdFixture::Kind::Native).loads(), 3) << "a hide repeats the last network's call";

  RedPacketData::_nativeShowSortList = {"Plurion"};
  ready("Plurion", "native", false);
  engine::Kits::current().plurion().HideNativeAd();
  ads->ShowNativeAd();
  EXPECT_EQ(ads->curNative, "Plurion");
  frames(2);
  ads->HideNativeAd();
  ads->ShowNativeAd();
  EXPECT_EQ(ads->curNative, "Plurion") << "none ready: the last name stays";
  // The kept name is no sign of a visible panel, so whether one is up has to be asked of the kit.
  EXPECT_FALSE(engine::Kits::current().plurion().nativeShowing());
}

// Corners lower-left and upper-right of a rectangle in world units.
std::pair<engine::Vec3, engine::Vec3> spanOf(const engine::GameObject& go) {
  // The object must carry a RectTransform. Corners 0 and 2 lie on a diagonal, which is enough to
  // describe an upright rectangle.
  auto c = go.getComponent<engine::RectTransform>()->worldCorners();
  return {c[0], c[2]};
}

// True when the first span lies within the second on all four sides; touching edges count as
// inside.
bool inside(const std::pair<engine::Vec3, engine::Vec3>& in, const std::pair<engine::Vec3, engine::Vec3>& out) {
  // Half a unit absorbs rounding from scaling the layout: with the outer edge at 0, an inner edge
  // at -0.4 passes and one at -0.6 fails.
  constexpr float kSlack = 0.5f;
  return in.first.x >= out.first.x - kSlack && in.first.y >= out.first.y - kSlack &&
         in.second.x <= out.second.x + kSlack && in.second.y <= out.second.y + kSlack;
}

// Checks the layout in three stages: the plain numbers for a 1080 by 1920 screen, the same layout
// scaled to the test screen, and the rectangles really drawn from it.
TEST_F(AdFacadeTest, TheAnyThinkNativePanelSitsWhereItsLayoutPutsIt) {
  // On the kits' phone the layout is the table's.
  const auto phone = AnyThinkManager::NativeLayout(1080, 1920);
  // The y of 1320 plus the height of 600 gives 1920, so the panel ends on the bottom edge of the
  // screen.
  EXPECT_EQ(std::vector<int>({phone.panel.x, phone.panel.y, phone.panel.width, phone.panel.height}),
            std::vector<int>({0, 1320, 1080, 600}));
  // Returns a copy of the named part. The name must exist in the layout, since the search result
  // is dereferenced directly.
  auto part = [](const engine::NativeAdLayout& l, const char* name) {
    return *std::find_if(l.parts.begin(), l.parts.end(), [&](auto& p) { return p.part == name; });
  };
  // Part positions count from the panel's own top, not the screen's: 450 plus 150 is the panel
  // height of 600.
  const auto phoneCta = part(phone, "cta");
  EXPECT_EQ(std::vector<int>({phoneCta.x, phoneCta.y, phoneCta.width, phoneCta.height}),
            std::vector<int>({0, 450, 1080, 150}));
  EXPECT_EQ(engine::NativeAdLayout::color(phoneCta.background), engine::Color::rgba8(0x21, 0xbc, 0xab, 0xff));
  EXPECT_EQ(engine::NativeAdLayout::color("#777777"), engine::Color::rgba8(0x77, 0x77, 0x77));

  // On this screen it keeps its share of the width: full width, on the bottom edge, the parts meeting
  // where they met.
  startAds();
  RedPacketData::_nativeShowSortList = {"Topon"};
  ads->ShowNativeAd();
  const auto& l = AnyThinkManager::Instance()->anyThinkNativeAdView;
  const int w = engine::Screen::width(), h = engine::Screen::height();
  // One factor, taken from the width, scales everything. A screen 540 wide would give 0.5, hence a
  // panel 300 high and a density of 1.5.
  const float f = static_cast<float>(w) / 1080.0f;
  EXPECT_EQ(l.panel.width, w);
  EXPECT_EQ(l.panel.y + l.panel.height, h);
  EXPECT_NEAR(l.panel.height, 600 * f, 1.0);
  EXPECT_NEAR(l.density, 3 * f, 0.01);
  const auto cta = part(l, "cta");
  EXPECT_EQ(cta.width, w);
  // Exact, unlike the height check above: scaled values may round by a pixel, but the call to
  // action must still end on the panel's edge without a gap or an overhang.
  EXPECT_EQ(cta.y + cta.height, l.panel.height);
  for (const auto& e : l.parts)
    EXPECT_TRUE(e.x >= 0 && e.y >= 0 && e.x + e.width <= l.panel.width && e.y + e.height <= l.panel.height) << e.part;

  // Drawn, every part lies in the panel and every text in its part, so none is cut at an edge.
  frames(2);
  auto* view = engine::World::current().findObjectOfType<engine::AdNativeStandIn>();
  ASSERT_NE(view, nullptr);
  const engine::GameObject* panel = view->gameObject()->child(0);
  const auto panelSpan = spanOf(*panel);
  int texts = 0;
  for (auto* text : view->gameObject()->getComponentsInChildren<engine::Text>()) {
    const engine::GameObject* owner = text->gameObject();
    const engine::GameObject* partObject = owner->parent();
    EXPECT_TRUE(inside(spanOf(*owner), spanOf(*partObject))) << text->text() << " leaves its part";
    // The text's preferred height must fit its rectangle, otherwise wrapped lines would be lost
    // even though the rectangle itself lies inside its part.
    EXPECT_LE(text->preferredHeight(), text->rectTransform()->rect().height + 0.5f) << text->text() << " loses a line";
    // The "Tape" object is exempt from the panel's bounds; its text is still held to its own part
    // by the check above.
    if (partObject->name() != "Tape") EXPECT_TRUE(inside(spanOf(*owner), panelSpan)) << text->text();
    ++texts;
  }
  // Also keeps the loop honest, since with no text found its checks would pass without having
  // tested a thing.
  EXPECT_EQ(texts, 5) << "badge, title, description, call to action and the stand-in mark";
}

// Needs no fixture, because the functions are static and take all they need as arguments.
TEST(AnalyticsParametersTest, BoosterNamesAndDayChanges) {
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::Hammer), "Magic Hammer");
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::Move1), "Move+1");
  EXPECT_EQ(AppEventCommonParameters::GetBoosterName(Booster::BoosterType::NONE), "NONE");
  DateTime now = DateTime::Now();
  EXPECT_FALSE(AppEventCommonParameters::IsDifferentDay(now.AddSeconds(60))) << "a later time is never another day";
  EXPECT_TRUE(AppEventCommonParameters::IsDifferentDay(now.AddDays(-2)));
}

// Builds its own components instead of calling startAds(); the local cash hides the fixture's
// member, which stays null here.
TEST_F(AdFacadeTest, CashStateAnswersForTheGame) {
  auto* cash = engine::GameObject::create("Cash")->addComponent<RedPacketData>();
  for (int prize : {10, 20}) {
    RedPacketTaskModel task;
    task.taskId = 52003;
    task.prize = prize;
    cash->taskLisk.push_back(task);
  }
  ASSERT_NE(cash->GetTaskData(52003), nullptr);
  EXPECT_EQ(cash->GetTaskData(52003)->prize, 10) << "the earlier of two tasks of one id";
  EXPECT_EQ(cash->GetTaskData(1), nullptr);

  auto* level = engine::GameObject::create("LevelRed")->addComponent<LevelRedData>();
  EXPECT_EQ(LevelRedData::Instance->GetLevelRedprizeId(0), -1) << "no bucket";
  // Fills bucket 0 with ids 7, 8 and 9 at status 0, 1 and 1. The query skips 7 and returns 8, the
  // first entry with status 1; bucket 1 was never filled and gives -1 like the empty start.
  for (auto [id, status] : {std::pair{7, 0}, std::pair{8, 1}, std::pair{9, 1}})
    level->_LevelRedData[0].push_back(LevelRedModule{0, id, id - 4, 100, status});
  EXPECT_EQ(LevelRedData::Instance->GetLevelRedprizeId(0), 8);
  EXPECT_EQ(LevelRedData::Instance->GetLevelRedprizeId(1), -1);
}
