/*
 * Runs AppsflyerMgr and its callback component inside a test engine and checks three places: the
 * event names held by the attribution kit, the stored preferences and the log. Install reports
 * reach the component by name over the engine's message bus, either from the kit after its delay
 * or posted by a test. Delays run out as frames are stepped, and the date is pinned where it
 * matters. The tests that loop over a table start a new engine and clear the preferences for each
 * case, because stored state decides what a later call sends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/kits/AttributionKit.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/Kits.h"
#include "game/bridges/AppsFlyerTrackerCallbacks.h"
#include "game/bridges/AppsflyerMgr.h"
#include "game/cash/services/RedPacketData.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

class AttributionTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    // The clock override is static, so a pinned date would carry over into later tests in the same
    // process.
    DateTime::SetClockForTests(std::nullopt);
    EngineFixture::TearDown();
  }
  engine::AttributionKit& kit() { return engine::Kits::current().attribution(); }
  std::vector<std::string> events() { return kit().eventNames(); }
  // The receiver and a cash client; the kit answers after its delay.
  void begin() {
    engine::GameObject::create("Cash")->addComponent<RedPacketData>();
    engine::GameObject::create(AppsflyerMgr::kReceiverName)->addComponent<AppsFlyerTrackerCallbacks>();
    // Initialize comes last, once the receiver that takes the kit's report exists under its name.
    AppsflyerMgr::Initialize("abcdefghijklmnopqrstuv");
  }
  // The fallback "None" is neither of the two real values, so it shows that no status was stored.
  std::string status() { return engine->prefs().getString(AppsflyerMgr::KEY_AF_STATUS, "None"); }
  // Noon keeps the pinned moment twelve hours away from either midnight, so that only the date
  // matters when days are compared.
  void pinClock(int y, int m, int d) {
    DateTime::SetClockForTests(DateTime::FromFields(y, m, d, 12, 0, 0, DateTime::Kind::Local).UnixMilliseconds());
  }
};

}  // namespace

TEST_F(AttributionTest, TheFirstReportDecidesOrganicAndAsksForTheServerListOnce) {
  struct Case {
    const char* name;
    const char* data;  // null: the stand-in's own report of that status
    const char* statusSetting;
    const char* event;
    bool organic;
  };
  const Case cases[] = {
      {"organic by default", nullptr, "Organic", "organic_yes", true},
      {"non-organic", nullptr, "Non-organic", "organic_no", false},
      {"an empty object counts as organic", "{}", "Organic", "organic_yes", true},
      {"not JSON counts as organic", "garbage", "Organic", "organic_yes", true},
      {"the status is case-sensitive", R"({"af_status":"non-organic"})", "Organic", "organic_yes", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    // Stored state from the previous case would carry into this one, whose report has to be the
    // first.
    engine->prefs().deleteAll();
    auto& s = engine::KitSettings::current();
    s.set("attribution/delay", 0.5);
    s.set("attribution/status", c.statusSetting);
    if (c.data) s.set("attribution/conversionData", c.data);
    testing_support::LogCapture log(engine::LogLevel::Info);
    begin();
    // Ten frames have to fall short of the 0.5 s delay and forty in total have to reach it, which
    // holds for frame rates above 20 and up to 80 a second.
    frames(10);
    EXPECT_EQ(status(), "None") << "not before the kit answers";
    frames(30);
    EXPECT_EQ(status(), c.organic ? "Organic" : "Non-organic");
    EXPECT_EQ(events(), std::vector<std::string>{c.event});
    // The parenthesis stays open because only the beginning of the logged text is compared.
    const std::string request = std::string("server-list request (organic ") + (c.organic ? "true" : "false");
    EXPECT_TRUE(log.Contains(request));

    // A later report changes the stored status but sends nothing and asks for nothing.
    kit().clearEvents();
    // Without this, the line logged for the first report would still match the negative check
    // below.
    log.lines.clear();
    engine->bus().post(AppsflyerMgr::kReceiverName, "didReceiveConversionData",
                       c.organic ? R"({"af_status":"Non-organic"})" : R"({"af_status":"Organic"})");
    frames(1);
    EXPECT_EQ(status(), c.organic ? "Non-organic" : "Organic");
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(log.Contains("server-list request"));
  }
}

TEST_F(AttributionTest, AnErrorOrAnEmptyReportLeavesTheInstallUndecided) {
  for (const char* report : {"error", "empty"}) {
    SCOPED_TRACE(report);
    start();
    engine->prefs().deleteAll();
    auto& s = engine::KitSettings::current();
    s.set("attribution/delay", 0.0);
    if (std::string(report) == "error")
      s.set("attribution/report", "error");
    else
      s.set("attribution/conversionData", "");
    begin();
    // The delay is zero, so five frames are enough for the report to arrive; "None" then comes
    // from its content and not from too short a wait.
    frames(5);
    EXPECT_EQ(status(), "None");
    EXPECT_TRUE(events().empty());
  }
}

TEST_F(AttributionTest, TheInstallMomentIsKeptAsTicksAndABrokenOneCountsAsTickZero) {
  pinClock(2024, 3, 5);
  begin();
  // A tick is 100 nanoseconds. The number expected below is 738,949 whole days of 864,000,000,000
  // ticks plus 432,000,000,000 for twelve hours.
  const std::string stored = engine->prefs().getString(AppsflyerMgr::KEY_INSTALL_TIME);
  EXPECT_EQ(AppsflyerMgr::FromTicks(std::stoll(stored)).ToString(), "2024-03-05 12:00:00");
  // 2024-03-05 12:00 is 638452368000000000 ticks after the start of year 1.
  EXPECT_EQ(stored, "638452368000000000");
  start();
  // Written before Initialize, which reads the stored text back into installTime. Text that is no
  // number ends as tick 0, the first moment of year 1.
  engine->prefs().setString(AppsflyerMgr::KEY_INSTALL_TIME, "not a number");
  AppsflyerMgr::Initialize("key");
  EXPECT_EQ(AppsflyerMgr::installTime.ToString(), "0001-01-01 00:00:00");
}

TEST_F(AttributionTest, ViewMilestonesAndSecondDayEvents) {
  struct Case {
    const char* name;
    // The tracked view is this number plus one: 3 here makes it the fourth.
    int viewsBefore;
    int installYear, installMonth, installDay;
    int todayYear, todayMonth, todayDay;
    std::vector<std::string> sent;
  };
  // The next-day case tracks view 13, which passes the thresholds 10, 5, 4, 3, 2 and 1 in one go;
  // the names go out from the highest down, with _DAY2 last. In the new year case the day of the
  // year falls from 366 to 1, so subtracting those numbers would give -365 instead of one day.
  const Case cases[] = {
      {"fourth view", 3, 2024, 5, 1, 2024, 5, 1, {"RewardedAdCompleted", "video4"}},
      {"fifth view", 4, 2024, 5, 1, 2024, 5, 1, {"RewardedAdCompleted", "video5"}},
      {"sixth view", 5, 2024, 5, 1, 2024, 5, 1, {"RewardedAdCompleted"}},
      {"hundredth view", 99, 2024, 5, 1, 2024, 5, 1, {"RewardedAdCompleted", "video100"}},
      {"first view of the next day after twelve",
       12,
       2024, 5, 1, 2024, 5, 2,
       {"RewardedAdCompleted", "_DAY_2_VIDEO10", "_DAY_2_VIDEO5", "_DAY_2_VIDEO4", "_DAY_2_VIDEO3", "_DAY_2_VIDEO2",
        "_DAY_2_VIDEO1", "_DAY2"}},
      {"new year's day after an install on the last day", 0, 2024, 12, 31, 2025, 1, 1,
       {"RewardedAdCompleted", "video1", "_DAY_2_VIDEO1", "_DAY2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    engine->prefs().deleteAll();
    // Initialize records the install moment from the clock, so the install date is pinned before
    // it and today's date after it.
    pinClock(c.installYear, c.installMonth, c.installDay);
    AppsflyerMgr::Initialize("key");
    engine->prefs().setInt(AppsflyerMgr::KEY_WATCH_AD_COUNT, c.viewsBefore);
    pinClock(c.todayYear, c.todayMonth, c.todayDay);
    kit().clearEvents();
    AppsflyerMgr::TrackWatchAd();
    EXPECT_EQ(events(), c.sent);
    EXPECT_EQ(engine->prefs().getInt(AppsflyerMgr::KEY_WATCH_AD_COUNT), c.viewsBefore + 1);
    const auto first = events();
    kit().clearEvents();
    AppsflyerMgr::TrackWatchAd();
    // Only names beginning with _DAY are compared, since RewardedAdCompleted may repeat. A
    // threshold that this second view is the first to reach is absent from the earlier list and
    // passes.
    for (const auto& e : events())
      if (e.rfind("_DAY", 0) == 0)
        EXPECT_EQ(std::count(first.begin(), first.end(), e), 0) << e << ": each second-day event is sent once";
  }
}

TEST_F(AttributionTest, TheStoreLinkOpensOnlyWebAddressesWithoutAShell) {
  std::vector<std::vector<std::string>> launched;
  // The recorder takes the launcher's place, so no browser opens, and keeps the argument list of
  // each launch.
  engine::Application::setLauncher([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  begin();
  engine->bus().post(AppsflyerMgr::kReceiverName, "onOpenStoreLinkGenerated", "https://store.example/app?id=1");
  engine->bus().post(AppsflyerMgr::kReceiverName, "onOpenStoreLinkGenerated", "javascript:alert(1)");
  engine->bus().post(AppsflyerMgr::kReceiverName, "onOpenStoreLinkGenerated", "file:///etc/passwd");
  frames(1);
  // Reset before the assertion, which may leave the test early while the launcher still refers to
  // the local vector.
  engine::Application::setLauncher(nullptr);
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://store.example/app?id=1"}));
}
