// Timed buffs and timers: count-downs that run while the game runs, are saved when it loses focus and lose
// the time it was away (at most a day) when it comes back, also across a restart.
#include <gtest/gtest.h>

#include <fstream>

#include "game/cash/services/BuffTimeMgr.h"
#include "game/cash/services/CashDay.h"
#include "game/cash/services/NTimerItem.h"
#include "game/cash/services/ShopCityLaunch.h"
#include "game/cash/services/TimerItem.h"
#include "support/LogCapture.h"
#include "tests/game/cash/CashTestSupport.h"

namespace cash_client_test {
namespace {

using game::BuffTimeEnum;
using game::BuffTimeMgr;
using game::DateTime;

// Two clocks drive the cases here: frames, which make running timers tick, and a device clock set
// by hand, which stands for time spent away. A case moves one or the other and then reads the
// seconds left through the buff manager, a singleton that Unload drops so that the next
// GetInstance builds it again from the saved file. Such a reload has to come after the save and
// after the clock is moved.
class BuffTimersTest : public CashClientFixture {
 protected:
  void SetUp() override {
    CashClientFixture::SetUp();
    DateTime::SetClockForTests(nowMs_);
  }
  // The device clock, which the frames (fixed 1/50 s each) do not move.
  void Away(double seconds) {
    nowMs_ += static_cast<int64_t>(seconds * 1000);
    DateTime::SetClockForTests(nowMs_);
  }
  // Adding 0.5 rounds to whole frames: 1.01 s becomes 51 frames, one past the 50 that make a
  // second, so the tick has surely happened when the check runs.
  void Run(double seconds) { frames(static_cast<int>(seconds * 50 + 0.5)); }
  int Left(BuffTimeEnum kind) {
    auto* item = BuffTimeMgr::GetInstance().GetBuffItem(kind);
    // -999 means that there is no item, which differs from 0, the value of an item that has run
    // out but is kept.
    return item ? item->remainSeconds : -999;
  }
  void Focus(bool focused) { engine->runtime().notifyFocus(focused); }
  int64_t nowMs_ = 1772330400000;
};

TEST_F(BuffTimersTest, ABuffRunsDownOncePerSecondAndGoesAtItsEnd) {
  auto& buffs = BuffTimeMgr::GetInstance();
  buffs.AddBuffTime(BuffTimeEnum::FlyPackRest, 3);
  Run(1.01);
  EXPECT_EQ(Left(BuffTimeEnum::FlyPackRest), 2);
  buffs.AddBuffTime(BuffTimeEnum::FlyPackRest, 2);  // adds to the running one
  EXPECT_EQ(Left(BuffTimeEnum::FlyPackRest), 4);
  EXPECT_EQ(game::NTimerItem::timerDic.size(), 1u);
  // 51 frames have run already and 200 more make 251, just past the 250 needed for the 3 + 2
  // seconds added in total.
  Run(4);
  EXPECT_EQ(buffs.GetBuffItem(BuffTimeEnum::FlyPackRest), nullptr);
  EXPECT_TRUE(buffs.IsBuffClear(BuffTimeEnum::FlyPackRest));
}

TEST_F(BuffTimersTest, TheRainKeepsItsRunOutItemUntilTheNextRestore) {
  auto& buffs = BuffTimeMgr::GetInstance();
  buffs.AddBuffTime(BuffTimeEnum::RedPackRain, 120);
  Run(121);
  // Here an ended buff still has an item, so a null check does not tell whether it is over;
  // IsBuffClear does.
  ASSERT_NE(buffs.GetBuffItem(BuffTimeEnum::RedPackRain), nullptr);
  EXPECT_EQ(Left(BuffTimeEnum::RedPackRain), 0);
  EXPECT_TRUE(buffs.IsBuffClear(BuffTimeEnum::RedPackRain));
  buffs.AddBuffTime(BuffTimeEnum::RedPackRain, 120);
  Run(1.01);
  EXPECT_EQ(Left(BuffTimeEnum::RedPackRain), 119) << "a fresh count-down";
}

// Focus lost for 10 s: the count-down waits (the game may keep running unfocused) and loses the 10 s once.
TEST_F(BuffTimersTest, AFocusLossTakesTheTimeAwayOffOnce) {
  engine::GameObject::create("ShopCityLaunch")->addComponent<game::ShopCityLaunch>();
  frames(1);
  Focus(true);  // a first focus event without a loss before it changes nothing
  auto& buffs = BuffTimeMgr::GetInstance();
  buffs.AddBuffTime(BuffTimeEnum::FlyPackRest, 30);
  Focus(false);
  // The absence is 10 s on the device clock while the frames run 5 s, so the 20 expected later can
  // come from the clock alone; counting frames would give 25.
  Away(10);
  Run(5);
  EXPECT_EQ(Left(BuffTimeEnum::FlyPackRest), 30);
  Focus(true);
  EXPECT_EQ(Left(BuffTimeEnum::FlyPackRest), 20);
  // A second gain of focus with no loss in between must not subtract the same 10 s again.
  Focus(true);
  EXPECT_EQ(Left(BuffTimeEnum::FlyPackRest), 20);
  Run(1.01);
  EXPECT_EQ(Left(BuffTimeEnum::FlyPackRest), 19) << "the same count-down goes on";
  EXPECT_EQ(game::NTimerItem::timerDic.size(), 1u);
}

TEST_F(BuffTimersTest, ARestartTakesOffTheAbsenceAtMostADay) {
  struct Case {
    double awaySeconds;
    int fly;   // FlyPackRest started at 300
    int rain;  // RedPackRain started at 90
  };
  // 100 s away leaves 300 - 100 = 200 and uses up the 90, whose item is then gone, not kept at 0.
  // A clock set back by 50 s adds to what is left: 300 + 50 = 350 and 90 + 50 = 140.
  const Case cases[] = {{100, 200, -999}, {2 * 86400.0, -999, -999}, {-50, 350, 140}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.awaySeconds);
    // The clock runs on from case to case, so the old instance, its file and the stored time all
    // have to go, or a case would start from what the previous one left.
    BuffTimeMgr::Unload();
    std::filesystem::remove(dataDir.path() / BuffTimeMgr::kFileName);
    engine->prefs().deleteKey("LAST_LOGIN_TIME");
    auto& buffs = BuffTimeMgr::GetInstance();
    buffs.AddBuffTime(BuffTimeEnum::FlyPackRest, 300);
    buffs.AddBuffTime(BuffTimeEnum::RedPackRain, 90);
    buffs.SaveMgr();

    start();  // a new run on the same data folder
    BuffTimeMgr::Unload();
    // The clock moves before GetInstance, so the manager is rebuilt at the later time, as after a
    // real absence.
    Away(c.awaySeconds);
    auto& loaded = BuffTimeMgr::GetInstance();
    loaded.InitWorking(true);
    EXPECT_EQ(Left(BuffTimeEnum::FlyPackRest), c.fly);
    EXPECT_EQ(Left(BuffTimeEnum::RedPackRain), c.rain);
    Run(1.01);
    // With no item left, Left gives -999 and not -1000, so the check is limited to buffs that
    // survived.
    if (c.fly > 0) EXPECT_EQ(Left(BuffTimeEnum::FlyPackRest), c.fly - 1) << "restored count-downs run";
  }
}

TEST_F(BuffTimersTest, AFreshInstallStoresTheMomentAndSubtractsNothing) {
  auto& buffs = BuffTimeMgr::GetInstance();
  // The first call finds no stored time, so it writes the present one and reports 0; the second
  // call measures its 30 s from that.
  EXPECT_EQ(buffs.GetOffLineTime(), 0);
  EXPECT_EQ(engine->prefs().getString(buffs.timeSaveKey), game::CashDay::Write(game::CashDay::DeviceNow()));
  Away(30);
  EXPECT_EQ(buffs.GetOffLineTime(), 30);
}

TEST_F(BuffTimersTest, ABrokenSaveFileStartsWithoutBuffs) {
  // The array is cut off, so the text is not valid JSON. It has to be in place before the first
  // GetInstance, which reads it, and the log capture must start before that too.
  std::ofstream(dataDir.path() / BuffTimeMgr::kFileName) << "{\"itemList\": [1, 2";
  testing_support::LogCapture log;
  auto& buffs = BuffTimeMgr::GetInstance();
  EXPECT_TRUE(buffs.itemList.empty());
  EXPECT_TRUE(log.Contains("cannot be read"));
  // Saving and loading again shows that the broken file does not block later saves.
  buffs.AddBuffTime(BuffTimeEnum::SuppleSign, 5);
  buffs.SaveMgr();
  BuffTimeMgr::Unload();
  EXPECT_EQ(BuffTimeMgr::GetInstance().GetBuffItem(BuffTimeEnum::SuppleSign)->remainSeconds, 5);
}

TEST_F(BuffTimersTest, AdvertisementCoolDownIsNeverWaitedFor) {
  auto& buffs = BuffTimeMgr::GetInstance();
  buffs.AddBuffTime(BuffTimeEnum::BuadAdCooldown, 30);
  buffs.AddBuffTime(BuffTimeEnum::GDTAdCooldown, 10);
  // Both cool-downs are still running, with 30 and 10 s left, yet the answer is neither of these
  // but -1.
  EXPECT_EQ(buffs.GetAdCoolDown({BuffTimeEnum::BuadAdCooldown, BuffTimeEnum::GDTAdCooldown}), -1);
}

TEST_F(BuffTimersTest, TimerRhythm) {
  int ticks = 0, ends = 0;
  game::TimerItem::CreateItem([&] { ++ticks; }, 1);
  game::TimerItem::CreateCooldownItem([&] { ++ends; }, 3);
  // 49 frames stop just short of the first tick, and 2 more carry the timer past frame 50.
  Run(0.98);
  EXPECT_EQ(ticks, 0);
  Run(0.04);
  EXPECT_EQ(ticks, 1);
  // Frame 151 is now reached: the repeating timer has fired at 50, 100 and 150, and the count-down
  // has called back once, at its end.
  Run(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(ends, 1);
  game::TimerItem::PauseTimerItem();
  Run(3);
  EXPECT_EQ(ticks, 3);
  game::TimerItem::ResumeTimerItem();
  Run(1.01);
  EXPECT_EQ(ticks, 4) << "a resumed timer waits a full interval";
  frames(1);
  EXPECT_EQ(game::TimerItem::timerDic.size(), 1u) << "the ended count-down is gone";
}

}  // namespace
}  // namespace cash_client_test
