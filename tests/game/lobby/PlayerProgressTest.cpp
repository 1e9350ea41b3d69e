/*
 * Takes the player's saved progress through its whole cycle: a start loads it from the stores,
 * gameplay calls change it, and a later start must read the same values back. A test either seeds
 * the stores before the start, or starts, changes values and calls restartPlayer(), then compares
 * the fields in memory with the raw keys behind plain() and secure(). Player and managers are
 * singletons, so the pointer is taken again after a restart. The clock is pinned before any step
 * whose date is compared exactly. The last test swaps the orderly restart for a killed child
 * process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "LobbyTestSupport.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "game/cash/services/RedPacketData.h"

using namespace game;
using BT = Booster::BoosterType;
using Earned = AppEventManager::ItemEarnedBy;

namespace {

class PlayerProgressTest : public lobby_test::LobbyFixture {
 protected:
  PlayerDataManager* player() { return PlayerDataManager::Instance(); }
};

// Checks shape only, not whether the date exists. It is used with regex_match, which must cover
// the whole text, so a trailing "PM" would fail.
const std::regex kStoredDate(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");

}  // namespace

TEST_F(PlayerProgressTest, AFreshInstallStartsWithTheDefaultsAndMarksItsFirstStart) {
  // Pinned before startPlayer(), because the start itself stamps the launch time and the login
  // date that are compared exactly below.
  DateTime::SetClockForTests(DateTime::FromFields(2024, 3, 10, 12, 0, 0).UnixMilliseconds());
  auto* p = startPlayer();
  EXPECT_EQ(p->coin, 0);
  EXPECT_EQ(p->BoosterCount, (std::array<int32_t, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(p->CurrentLevelNo, 1);
  EXPECT_FALSE(p->AllLevelCleared);
  EXPECT_TRUE(p->IsOnSoundBGM);
  EXPECT_TRUE(p->IsOnSoundEffect);
  EXPECT_TRUE(p->IsFirstAppInstall);
  EXPECT_TRUE(p->IsFirstSession);
  EXPECT_TRUE(p->IsFirstPlayer);
  EXPECT_FALSE(p->EnabledDoubleShopCoin);
  // The fallback of 1 is the opposite of the expected value, so a key that was never written fails
  // here instead of passing as 0.
  EXPECT_EQ(plain().getInt("FirstPlay", 1), 0);
  EXPECT_EQ(plain().getLong("FirstGameLaunchTick_2"), DateTime::UtcNow().UnixSeconds());
  EXPECT_EQ(plain().getString("LastLoginDateTime"), "2024-03-10 12:00:00");
  EXPECT_GT(ServerDataTable::Instance()->m_dicTableCoin.Count(), 0u) << "the progress start loads the data tables";
}

TEST_F(PlayerProgressTest, ASecondStartReadsBackEverythingTheFirstOneSaved) {
  DateTime::SetClockForTests(DateTime::FromFields(2024, 3, 10, 12, 0, 0).UnixMilliseconds());
  auto* p = startPlayer();
  // Kept for the end of the test: the second start runs with a later clock, so a rewritten launch
  // time would give a different number.
  const int64_t firstLaunch = plain().getLong("FirstGameLaunchTick_2");
  p->IncreaseCoin(120);
  p->UpdateBoosterData(BT::VBomb, 7);
  // The level is set before the scores are saved, because the save covers only levels below the
  // current one. With level 4, the entries for levels 1 to 3 fit exactly.
  p->CurrentLevelNo = 4;
  p->dicPlayedLevelScore = {{1, 900}, {2, 1500}, {3, 2000}};
  p->dicPlayedLevelStarPoint = {{1, 1}, {2, 3}, {3, 2}};
  p->SaveLocalScoreAndStarPoint();
  p->IsOnSoundBGM = false;
  p->SaveOptionSound();
  p->PayCount = 2;
  p->EnabledDoubleShopCoin = true;
  p->SavePayInfo();

  DateTime::SetClockForTests(DateTime::FromFields(2024, 3, 11, 9, 30, 0).UnixMilliseconds());
  p = restartPlayer();
  EXPECT_EQ(p->coin, 120);
  EXPECT_EQ(p->BoosterCount[static_cast<int>(BT::VBomb)], 7);
  EXPECT_EQ(p->CurrentLevelNo, 4);
  EXPECT_EQ(p->dicPlayedLevelScore, (std::map<int, int>{{1, 900}, {2, 1500}, {3, 2000}}));
  EXPECT_EQ(p->dicPlayedLevelStarPoint, (std::map<int, int>{{1, 1}, {2, 3}, {3, 2}}));
  EXPECT_FALSE(p->IsOnSoundBGM);
  EXPECT_EQ(engine->audio().musicVolume(), 0.0f) << "the music starts silenced";
  EXPECT_EQ(p->PayCount, 2);
  EXPECT_TRUE(p->EnabledDoubleShopCoin);
  EXPECT_FALSE(p->IsFirstAppInstall);
  EXPECT_FALSE(p->IsFirstSession);
  EXPECT_FALSE(p->IsFirstPlayer);
  // The start has to read the old login before it writes the new one: the field holds the 10th
  // while the store already holds the 11th.
  EXPECT_EQ(p->lastLoginDateTime, DateTime::FromFields(2024, 3, 10, 12, 0, 0)) << "the previous login";
  EXPECT_EQ(plain().getString("LastLoginDateTime"), "2024-03-11 09:30:00");
  EXPECT_EQ(plain().getLong("FirstGameLaunchTick_2"), firstLaunch) << "fixed by the first start";
}

TEST_F(PlayerProgressTest, AnUpgradeStartKeepsTheOldProgressAndCopesWithWhatItCannotRead) {
  // What an earlier version left: progress, but no first-launch time, a login date in a culture's own
  // form, a score array that is no array and a null star array.
  secure().setInt("CCC", 75);
  secure().setInt("LocalGid", 12);
  secure().setInt("Booster_0", 3);
  secure().setString("LvS", "{\"1\": 500}");
  secure().setString("LvP", "null");
  secure().setInt("lastLevelStreakFailCount", 2);
  plain().setInt("FirstPlay", 0);
  plain().setInt("SoundEffect", 0);
  plain().setString("LastLoginDateTime", "3/10/2024 11:30:00 PM");
  // Flushed so that the seeded values are in the store files before start() runs again.
  engine->flushStores();
  start();
  DateTime::SetClockForTests(DateTime::FromFields(2024, 3, 12, 8, 0, 0).UnixMilliseconds());

  auto* p = startPlayer();
  EXPECT_EQ(p->coin, 75);
  EXPECT_EQ(p->CurrentLevelNo, 12);
  EXPECT_EQ(p->BoosterCount[0], 3);
  EXPECT_EQ(p->BoosterCount[1], 1) << "a booster never stored starts at one";
  EXPECT_TRUE(p->dicPlayedLevelScore.empty()) << "an array that does not read counts as absent";
  EXPECT_TRUE(p->dicPlayedLevelStarPoint.empty());
  EXPECT_EQ(p->lastLevelStreakFailCount, 2);
  EXPECT_FALSE(p->IsOnSoundEffect);
  EXPECT_TRUE(SoundSFX::IsEffectOff);
  EXPECT_FALSE(p->IsFirstPlayer);
  EXPECT_FALSE(p->IsFirstAppInstall) << "a login was stored, only its date does not read";
  EXPECT_EQ(p->lastLoginDateTime, DateTime::Now()) << "an unreadable date counts as absent: now";
  EXPECT_EQ(plain().getLong("FirstGameLaunchTick_2"), DateTime::UtcNow().UnixSeconds());
  // The unreadable text was replaced by the stored form, so the next start has a date it can read.
  EXPECT_TRUE(std::regex_match(plain().getString("LastLoginDateTime"), kStoredDate));
}

TEST_F(PlayerProgressTest, WinningTheCurrentLevelAdvancesItUpToTheLastLevel) {
  auto* p = startPlayer();
  engine::GameObject::create("Cash")->addComponent<RedPacketData>();
  // Read after startPlayer(), which loads the data tables. MAX_LEVEL is a changeable static, not a
  // constant.
  const int last = ServerDataTable::MAX_LEVEL;
  struct Case {
    int current, won;
    int expectedLevel;
    bool allCleared;
    int levelEvents;
  };
  const Case cases[] = {
      {5, 5, 6, false, 1},           // the frontier moves on and is reported
      {5, 3, 5, false, 0},           // a replayed lower level changes nothing and reports nothing
      {last, last, last, true, 1},   // the last level stays the current one, now all cleared
  };
  for (auto& c : cases) {
    // The cases share one player, so both fields are set afresh and no case depends on the one
    // before.
    p->CurrentLevelNo = c.current;
    p->AllLevelCleared = false;
    int events = 0;
    int hook = engine::Log::subscribe([&](engine::LogLevel, const std::string& line) {
      if (line.find("cash task event 101/1000/0/" + std::to_string(c.won)) != std::string::npos) ++events;
    });
    // Raised to Debug only around the call, so that lines of that level reach the hook, and put
    // back before the next case.
    const engine::LogLevel before = engine::Log::level();
    engine::Log::setLevel(engine::LogLevel::Debug);
    p->UpdateLevelScore(c.won, 1000, 3);
    engine::Log::setLevel(before);
    engine::Log::unsubscribe(hook);
    EXPECT_EQ(p->CurrentLevelNo, c.expectedLevel) << c.current << "/" << c.won;
    EXPECT_EQ(p->AllLevelCleared, c.allCleared) << c.current << "/" << c.won;
    EXPECT_EQ(events, c.levelEvents) << c.current << "/" << c.won;
    // In the replay case the store still holds 6 from the case before, so finding 5 shows that the
    // level is written even when it does not advance.
    EXPECT_EQ(secure().getInt("LocalGid"), c.expectedLevel);
    EXPECT_EQ(secure().getBool("AllClearedLevel"), c.allCleared);
  }
}

TEST_F(PlayerProgressTest, ALevelTableShorterThanTheStoredLevelPlaysToItsEndAndKeepsTheStoredProgress) {
  auto* p = startPlayer();
  const int last = ServerDataTable::MAX_LEVEL;
  const int stored = last + 19;
  p->CurrentLevelNo = stored;
  // Fills each level below the stored one, which is the range a save covers. That gives the stored
  // - 1 entries counted further down.
  for (int id = 1; id < stored; ++id) p->dicPlayedLevelScore[id] = id * 100;
  p->SaveLocalScoreAndStarPoint();

  p = restartPlayer();
  EXPECT_EQ(p->CurrentLevelNo, last) << "the start button asks for a level the table has";
  EXPECT_TRUE(p->AllLevelCleared);
  // The risky call: in memory the current level is now the table's last, while the store holds one
  // 19 higher. Saving the value in memory as it stands would cut the stored level back and shorten
  // the score array with it.
  p->UpdateLevelScore(last, 500, 1);
  EXPECT_EQ(secure().getInt("LocalGid"), stored) << "winning the table's last level keeps the stored level";
  EXPECT_FALSE(secure().getBool("AllClearedLevel"));
  EXPECT_EQ(nlohmann::json::parse(secure().getString("LvS")).size(), static_cast<size_t>(stored - 1))
      << "the scores of the levels beyond the table stay";

  ServerDataTable::MAX_LEVEL = stored + 10;  // the table grows again
  p->FitCurrentLevelToTable();
  EXPECT_EQ(p->CurrentLevelNo, stored);
  EXPECT_FALSE(p->AllLevelCleared);
  // The static outlives this test, so the real size is put back by hand. The EXPECT checks above
  // do not leave the function, so this line is reached even when they fail.
  ServerDataTable::MAX_LEVEL = last;
}

TEST_F(PlayerProgressTest, ScoreAndStarArraysCoverExactlyTheLevelsBelowTheCurrentOne) {
  auto* p = startPlayer();
  p->dicPlayedLevelScore = {{1, 10}, {3, 30}, {9, 90}};
  p->dicPlayedLevelStarPoint = {{2, 2}, {9, 3}};
  struct Case {
    int current;
    const char* scores;
    const char* stars;
  };
  const Case cases[] = {
      {1, "[]", "[]"},
      {2, "[10]", "[0]"},
      {4, "[10,0,30]", "[0,2,0]"},  // gaps are zeros, level 9 lies above the current level and is dropped
  };
  // Slot i holds level i + 1, and the length is the current level minus one. Saving must leave the
  // maps themselves alone: the first case writes empty arrays, yet the third still needs levels 1
  // to 3.
  for (auto& c : cases) {
    p->CurrentLevelNo = c.current;
    p->SaveLocalScoreAndStarPoint();
    EXPECT_EQ(secure().getString("LvS"), c.scores) << c.current;
    EXPECT_EQ(secure().getString("LvP"), c.stars) << c.current;
  }
}

TEST_F(PlayerProgressTest, RewardsEnterTheStockByTheirCode) {
  auto* p = startPlayer();
  struct Case {
    ServerItemIndex code;
    int coins;
    std::array<int32_t, 5> boosters;  // Hammer, CandyPack, Shuffle, HBomb, VBomb
  };
  // Each reward is 5 on top of a starting stock of one, hence the sixes. Codes with no reward
  // behind them, the cast 19 and -1 included, change neither coins nor boosters.
  const Case cases[] = {
      {ServerItemIndex::Coin, 5, {1, 1, 1, 1, 1}},
      {ServerItemIndex::BoosterHammer, 0, {6, 1, 1, 1, 1}},
      {ServerItemIndex::BoosterCandyPack, 0, {1, 6, 1, 1, 1}},
      {ServerItemIndex::BoosterHBomb, 0, {1, 1, 1, 6, 1}},
      {ServerItemIndex::BoosterVBomb, 0, {1, 1, 1, 1, 6}},
      {ServerItemIndex::BoosterShuffle, 0, {1, 1, 1, 1, 1}},  // no reward code gives a shuffle
      {ServerItemIndex::None, 0, {1, 1, 1, 1, 1}},
      {static_cast<ServerItemIndex>(19), 0, {1, 1, 1, 1, 1}},
      {static_cast<ServerItemIndex>(-1), 0, {1, 1, 1, 1, 1}},
  };
  for (auto& c : cases) {
    p->SetCoin(0);
    p->BoosterCount = {1, 1, 1, 1, 1};
    // The counts were assigned directly, so they are saved here. Otherwise the store would keep
    // the previous case's six.
    p->SaveBoosterData();
    // A static flag that the coin case leaves set; without this reset the cases after it would
    // fail.
    UIManager::holdOnUpdateCoin = false;
    p->RewardServerItem(c.code, 5, Earned::Daily_Spin_Bonus, -1, true);
    const int code = static_cast<int>(c.code);
    EXPECT_EQ(p->coin, c.coins) << code;
    EXPECT_EQ(secure().getInt("CCC"), c.coins) << code << ": saved at once";
    EXPECT_EQ(p->BoosterCount, c.boosters) << code;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(secure().getInt("Booster_" + std::to_string(i)), c.boosters[i]) << code;
    EXPECT_EQ(UIManager::holdOnUpdateCoin, c.code == ServerItemIndex::Coin) << code << ": only coins hold the label";
  }
}

TEST_F(PlayerProgressTest, CoinsAndBoostersNeverGoBelowZero) {
  auto* p = startPlayer();
  // UpdateBoosterData sets a count while IncreaseBoosterData adds to it, so -3 is a requested
  // count that is held at 0, and 4 more on a stock of one gives 5.
  p->UpdateBoosterData(BT::Hammer, -3);
  EXPECT_EQ(p->BoosterCount[0], 0);
  p->IncreaseBoosterData(BT::HBomb, 4, Earned::Purchased_with_Coins);
  EXPECT_EQ(p->BoosterCount[3], 5);
  EXPECT_EQ(secure().getInt("Booster_3"), 5);
  p->SetCoin(10);
  // 10 - 25 would be -15; both the field and the store must show 0. The second round spends
  // exactly what is there and reaches 0 without the limit.
  p->DecreaseCoin(25);
  EXPECT_EQ(p->coin, 0);
  EXPECT_EQ(secure().getInt("CCC"), 0);
  p->SetCoin(10);
  p->DecreaseCoin(10);
  EXPECT_EQ(p->coin, 0);
}

TEST_F(PlayerProgressTest, StoredDatesHaveOneFormAndOneThatDoesNotReadCountsAsAbsent) {
  auto* p = startPlayer();
  // All six fields differ, so a swapped day and month or a dropped part shows in the text.
  DateTime::SetClockForTests(DateTime::FromFields(2024, 12, 31, 23, 59, 58).UnixMilliseconds());
  p->SetDailyBonusReceived();
  EXPECT_EQ(secure().getString("LastDailyBonus"), "2024-12-31 23:59:58");
  PlayerDataManager::SetSessionStartDateTimeString();
  PlayerDataManager::SetSessionEndDateTimeString();
  EXPECT_EQ(PlayerDataManager::GetSessionStartDateTimeString(), "2024-12-31 23:59:58");
  EXPECT_EQ(PlayerDataManager::GetSessionEndDateTimeString(), "2024-12-31 23:59:58");

  // "2024-13-01 10:00:00" has the right shape but no such month, so matching the pattern is not
  // enough to count as readable.
  for (const char* text : {"31.12.2024 23:59", "tomorrow", "2024-13-01 10:00:00", ""}) {
    secure().setString("LastDailyBonus", text);
    p->LoadLastDailyBonusDate();
    EXPECT_EQ(p->lastRecvDailyBonusDateTime, DateTime::Now().AddDays(-1)) << text << ": yesterday, as if never spun";
  }
  secure().setString("LastDailyBonus", "2024-12-30 08:00:00");
  p->LoadLastDailyBonusDate();
  EXPECT_EQ(p->lastRecvDailyBonusDateTime, DateTime::FromFields(2024, 12, 30, 8, 0, 0));
}

// A position in the row is not an index into BoosterCount: HBomb is entry 3 there but sits at
// position 2 here. NONE has no position, -1, unless the flag is set, which gives it 0.
TEST_F(PlayerProgressTest, BoosterRowPositions) {
  auto* p = startPlayer();
  EXPECT_EQ(p->GetBoosterUiIndexesFromBoosterType(BT::Shuffle, false), 4);
  EXPECT_EQ(p->GetBoosterUiIndexesFromBoosterType(BT::HBomb, false), 2);
  EXPECT_EQ(p->GetBoosterUiIndexesFromBoosterType(BT::NONE, false), -1);
  EXPECT_EQ(p->GetBoosterUiIndexesFromBoosterType(BT::NONE, true), 0);
}

TEST_F(PlayerProgressTest, SessionTextsReadEmptyWhenUnset) {
  EXPECT_EQ(PlayerDataManager::GetSessionEndDateTimeString(), "");
  EXPECT_EQ(PlayerDataManager::GetSessionStartDateTimeString(), "");
}

TEST_F(PlayerProgressTest, CancelBoosterTellsEachSubscriberUntilItLeaves) {
  auto* ui = UIManager::Instance();
  int a = 0, b = 0;
  int ida = ui->AddEventCancelBooster([&] { ++a; });
  ui->AddEventCancelBooster([&] { ++b; });
  ui->CancelBooster();
  // Removal goes by the id the add returned. The first counter stops at 1 while the second is told
  // again and reaches 2.
  ui->RemoveEventCancelBooster(ida);
  ui->CancelBooster();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

// A child process changes the coins again and again, each change saved; it is killed at some point
// during that. Every change it reported as saved must come back, and at most the one in flight may be
// missing: the store's file is replaced whole, never half written.
TEST_F(PlayerProgressTest, AKillDuringASaveLosesAtMostTheChangeInFlight) {
  auto* p = startPlayer();
  engine->flushStores();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The child gets its own copy of the player and the stores, so its coins never show up in this
  // process; only the file and the pipe are shared.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    for (int n = 1;; ++n) {
      p->IncreaseCoin(1);
      // Reported only after IncreaseCoin returned, so a number read by the parent stands for that
      // many saved coins. _exit skips the destructors and test teardown that the child inherited.
      if (write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(1);
    }
  }
  // The parent's own write end has to be closed, or the draining loop below would wait forever
  // instead of seeing the end of the pipe.
  close(fds[1]);
  int saved = 0, n = 0;
  while (saved < 100 && read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) saved = n;
  kill(child, SIGKILL);
  // Once the child is gone, the reports still in the pipe are finite. They count as saved too, so
  // they are drained before the comparison.
  waitpid(child, nullptr, 0);
  while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) saved = n;
  close(fds[0]);

  // This process changed nothing since the flush, so stopping it writes nothing over the child's file.
  lobby_test::resetLobbyStatics();
  start();
  p = startPlayer();
  // The coins start at 0 and grow by one per report, so after 137 reports the balance is 137, or
  // 138 if the kill fell between the save and its report.
  EXPECT_GE(p->coin, saved);
  EXPECT_LE(p->coin, saved + 1);
}
