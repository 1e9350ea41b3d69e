// The cash layer's limits and counters: the seven-day sign-in run on the server's days, the device's daily
// counters, the advertisement quotas and the daily watch count.
#include <gtest/gtest.h>

#include "game/cash/services/BeastMgr.h"
#include "game/cash/services/CashDay.h"
#include "game/cash/services/DataManager.h"
#include "game/cash/services/FunctionLimitData.h"
#include "game/cash/services/LocalSaveMgr.h"
#include "tests/game/cash/CashTestSupport.h"

namespace cash_client_test {
namespace {

using game::CashDay;
using game::DataManager;
using game::DateTime;

// Drives the limits from two clocks: the device's, pinned at deviceMs_, and the server's, given as
// text. The sign-in tests also write stored values directly, so a case can start from a past that
// the calls under test did not make.
class CashLimitsTest : public CashClientFixture {
 protected:
  engine::PreferenceStore& prefs() { return engine->prefs(); }
  // Pins the device clock (UTC) and tells the store the server's clock reads `server` at that moment.
  void ServerClockAt(const std::string& server) {
    // The device clock is pinned first, so the server's time is received at a known device moment
    // and AdvanceClock can move both from there.
    DateTime::SetClockForTests(deviceMs_);
    DataManager::UpdateServerTime(server);
  }
  void AdvanceClock(double seconds) {
    deviceMs_ += static_cast<int64_t>(seconds * 1000);
    DateTime::SetClockForTests(deviceMs_);
  }
  // Writes the two stored sign-in values behind UpdateSignDay's back: the time of the last sign-in
  // and the length of the run so far.
  void SignedOn(const std::string& when, int days) {
    prefs().setString(DataManager::kLastSignTime, when);
    prefs().setInt(DataManager::SEVEN_DAY_SIGN, days);
  }
  int64_t deviceMs_ = 1772330400000;  // any fixed moment
};

TEST_F(CashLimitsTest, SevenDaySignInDayFollowsTheServersDays) {
  struct Case {
    const char* lastSign;
    int stored;
    bool signedToday;
    // Counts from 0, while the stored run counts days signed. With 3 stored and a sign-in
    // yesterday the index is 3; signing stores 4, and the index stays 4 - 1 = 3.
    int dayIndex;
    int storedAfterSign;
  };
  const Case cases[] = {
      {"2026-03-09 20:00:00", 3, false, 3, 4},  // yesterday: today is the fourth day
      {"2026-03-08 20:00:00", 5, false, 0, 1},  // a day left out breaks the run
      {"2026-03-09 08:00:00", 7, false, 0, 1},  // a finished run starts again
      {"2026-03-10 07:00:00", 2, true, 1, 2},   // already signed today
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastSign);
    // Clock and stored values are both set anew for each row, because UpdateSignDay in the row
    // before has changed them.
    ServerClockAt("2026-03-10 09:30:00");
    SignedOn(c.lastSign, c.stored);
    EXPECT_EQ(DataManager::IsTodaySigned(), c.signedToday);
    EXPECT_EQ(DataManager::GetCurSignDay(), c.dayIndex);
    if (c.signedToday) continue;
    DataManager::UpdateSignDay();
    EXPECT_EQ(prefs().getInt(DataManager::SEVEN_DAY_SIGN), c.storedAfterSign);
    EXPECT_TRUE(DataManager::IsTodaySigned());
    EXPECT_EQ(DataManager::GetCurSignDay(), c.storedAfterSign - 1);
  }
}

TEST_F(CashLimitsTest, AWholeRunOfSevenDaysThenStartsAgain) {
  // Each step of 86400 s lands on 22:00 of the next day, so every pass of the loop sees exactly
  // one new server day.
  ServerClockAt("2026-03-10 22:00:00");
  for (int day = 0; day < 7; ++day) {
    EXPECT_FALSE(DataManager::IsTodaySigned()) << "day " << day;
    EXPECT_EQ(DataManager::GetCurSignDay(), day);
    DataManager::UpdateSignDay();
    EXPECT_TRUE(DataManager::IsTodaySigned());
    AdvanceClock(86400);  // the server clock moves on with the device's
  }
  // The last pass has already moved the clock to the eighth day. The stored run still reads 7
  // until the next sign-in; only the index has gone back to 0.
  EXPECT_EQ(prefs().getInt(DataManager::SEVEN_DAY_SIGN), 7);
  EXPECT_EQ(DataManager::GetCurSignDay(), 0);
  DataManager::UpdateSignDay();
  EXPECT_EQ(prefs().getInt(DataManager::SEVEN_DAY_SIGN), 1);
}

TEST_F(CashLimitsTest, BeforeTheLoginAStoredSignInCountsAsDone) {
  // No server time is given in this test, so there is no day to compare with: a readable date
  // counts as signed however old it is.
  SignedOn("2020-01-01 10:00:00", 3);
  EXPECT_TRUE(DataManager::IsTodaySigned());
  SignedOn("", 3);
  EXPECT_FALSE(DataManager::IsTodaySigned());
  SignedOn("not a date", 3);
  EXPECT_FALSE(DataManager::IsTodaySigned()) << "an unreadable date counts as none";
}

TEST_F(CashLimitsTest, SecondsToTheServersNextDay) {
  ServerClockAt("2026-03-10 23:59:30");
  EXPECT_EQ(DataManager::GetNextDayRemainSeconds(), 30);
  // 40 s after 23:59:30 is 00:00:10 of the next day, which leaves 86400 - 10 seconds.
  AdvanceClock(40);
  EXPECT_EQ(DataManager::GetNextDayRemainSeconds(), 86400 - 10);
}

TEST_F(CashLimitsTest, DailyCountersEndAtTheDevicesMidnight) {
  // Builds the moments from local fields, so midnight falls in the same place whatever time zone
  // the test machine uses.
  const auto localMs = [](int day, int hour, int minute) {
    return DateTime::FromFields(2026, 3, day, hour, minute, 0, DateTime::Kind::Local).UnixMilliseconds();
  };
  DateTime::SetClockForTests(localMs(10, 23, 58));
  game::BeastMgr::UpdateTodayClickShakeCount();
  game::BeastMgr::UpdateTodayClickShakeCount();
  DateTime::SetClockForTests(localMs(10, 23, 59));
  EXPECT_EQ(game::BeastMgr::GetTodayClickShakeCount(), 2);
  // The first moment of the new day already reads 0, with no update call between: the reader
  // itself has to notice the change of day.
  DateTime::SetClockForTests(localMs(11, 0, 0));
  EXPECT_EQ(game::BeastMgr::GetTodayClickShakeCount(), 0);
  game::BeastMgr::UpdateTodayReceiveFirecrackerCount();
  EXPECT_EQ(game::BeastMgr::GetTodayReceiveFirecrackerCount(), 1);
  EXPECT_EQ(game::BeastMgr::GetTodayClickShakeCount(), 0) << "the counters are apart";

  // The boxes count down from 50 where the two counters above count up, so a new day brings them
  // back to the maximum and not to 0.
  EXPECT_EQ(game::BeastMgr::GetBoxTimes(), game::BeastMgr::BOX_MAX_COUNT);
  game::BeastMgr::UpdateBoxTimes();
  EXPECT_EQ(game::BeastMgr::GetBoxTimes(), 49);
  DateTime::SetClockForTests(localMs(12, 9, 0));
  EXPECT_EQ(game::BeastMgr::GetBoxTimes(), 50) << "a new day fills the boxes again";
}

TEST_F(CashLimitsTest, AdvertisementQuotaPerNetwork) {
  using game::FunctionLimitData;
  EXPECT_EQ(FunctionLimitData::GetPerAdWatchTimes("Topon"), 100000) << "no limits received yet";
  FunctionLimitData::SetAdWatchCountLimit({{"Topon", 2}, {"Plurion", -1}, {"IronSource", 0}});
  EXPECT_EQ(FunctionLimitData::GetPerAdWatchTimes("Unlisted"), 100000);
  EXPECT_FALSE(DataManager::IsRemainAdCount("Plurion")) << "-1 makes the network unavailable";
  EXPECT_FALSE(DataManager::IsRemainAdCount("IronSource"));
  EXPECT_TRUE(DataManager::IsRemainAdCount("Topon"));
  // Two watches use up the quota of 2. The count is stored under the network's name followed by
  // "count".
  DataManager::UpdateAdTimes("Topon");
  DataManager::UpdateAdTimes("Topon");
  EXPECT_EQ(prefs().getInt("Toponcount"), 2);
  EXPECT_FALSE(DataManager::IsRemainAdCount("Topon"));
  DataManager::ResetTimes();
  EXPECT_TRUE(DataManager::IsRemainAdCount("Topon"));
}

TEST_F(CashLimitsTest, LevelPacketIntervalIsDrawnWithinItsBounds) {
  using game::FunctionLimitData;
  EXPECT_EQ(FunctionLimitData::GetLevelUpRedInterval(), 60);
  FunctionLimitData::SetMinLevelUpRedTime(30);
  FunctionLimitData::SetMaxLevelUpRedTime(90);
  std::set<int> seen;
  // The draw covers the 60 values from 30 to 89, as the maximum itself is left out. If they are
  // equally likely, 2000 draws practically cannot miss either end.
  for (int i = 0; i < 2000; ++i) seen.insert(FunctionLimitData::GetLevelUpRedInterval());
  EXPECT_EQ(*seen.begin(), 30);
  EXPECT_EQ(*seen.rbegin(), 89);
  FunctionLimitData::SetMinLevelUpRedTime(120);
  EXPECT_EQ(FunctionLimitData::GetLevelUpRedInterval(), 90) << "a minimum above the maximum is clamped to it";
}

TEST_F(CashLimitsTest, FirstLoginRedPacketStaysPendingUntilShown) {
  using game::LocalSaveMgr;
  EXPECT_TRUE(LocalSaveMgr::IsFirstLogin()) << "before any login data";
  LocalSaveMgr::UpdateFirstLogin(false);
  EXPECT_FALSE(LocalSaveMgr::IsFirstLogin());
  EXPECT_EQ(prefs().getInt(LocalSaveMgr::IS_FIRST_LOGIN), 2);

  // Puts the stored state back to 0, as before any login, since the update above left it at 2.
  prefs().setInt(LocalSaveMgr::IS_FIRST_LOGIN, 0);
  // Once the first login is pending, a later update with false does not clear it; FinishFirstLogin
  // does.
  LocalSaveMgr::UpdateFirstLogin(true);
  LocalSaveMgr::UpdateFirstLogin(false);  // a later login of an interrupted first run
  EXPECT_TRUE(LocalSaveMgr::IsFirstLogin());
  LocalSaveMgr::FinishFirstLogin();
  EXPECT_FALSE(LocalSaveMgr::IsFirstLogin());
}

// The day's watch count starts again on the first limited-conditions reply of a new server day.
TEST_F(CashLimitsTest, WatchCountResetsOnANewDay) {
  struct Case {
    const char* marker;
    int countAfter;
  };
  // The third row has month 4 against 3 and day 11 against 10, so nothing in it is smaller. In the
  // first row day 9 is below 10, and the count is reset.
  const Case cases[] = {
      {"2026-03-09 23:00:00", 0},  // yesterday
      {"2026-03-10 01:00:00", 4},  // today
      {"2026-04-11 01:00:00", 4},  // a later date (each field not smaller) stands
      {"", 0},                     // none yet
  };
  auto* client = engine::GameObject::create("Cash")->addComponent<game::RedPacketData>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marker);
    // Starts each row at 4, so a 4 afterwards means the count was kept and a 0 that it was reset.
    prefs().setInt("AdsLeftTimesEveryDay", 4);
    prefs().setString(game::RedPacketData::kLastLoginTimeKey, c.marker);
    client->InitAdsTimes("2026-03-10 09:00:00");
    EXPECT_EQ(client->AdsLeftTimesEveryDay, c.countAfter);
    // The marker takes the reply's time in every row, even where that moves it back from April to
    // March.
    EXPECT_EQ(prefs().getString(game::RedPacketData::kLastLoginTimeKey), "2026-03-10 09:00:00");
  }
}

}  // namespace
}  // namespace cash_client_test
