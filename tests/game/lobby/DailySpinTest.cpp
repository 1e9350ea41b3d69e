/*
 * Drives the daily spin popup inside a running lobby and checks what a turn costs, which slot it
 * pays and when the free turn comes back. The weight draw, the bonus table and the calendar-day
 * rule are checked without a lobby; the other tests press spin and step frames until enableButton
 * is true again, which marks the end of a turn. An outcome is forced through the slot weights in
 * itemData, and time is moved by pinning the DateTime clock. That clock is process-wide, so a
 * pinned value has to be cleared before other tests run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LobbyGameFixture.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/store/EncryptedStore.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/lobby/LiteDailyBonusTable.h"
#include "game/lobby/PopupDailySpinReward.h"
#include "game/lobby/PopupRewardItems.h"

using namespace game;

namespace {

class DailySpinTest : public lobby_test::LobbyGameFixture {
 protected:
  PlayerDataManager* player() { return PlayerDataManager::Instance(); }
  // The result is null when the popup that opened has another type. Two frames run first, so the
  // popup has been updated before a test reads or changes it.
  PopupDailySpinReward* openSpin() {
    auto* spin = dynamic_cast<PopupDailySpinReward*>(popups()->Open(PopupType::PopupEventDailySpinReward));
    frames(2);
    return spin;
  }
  // A null object counts as off, so only an EXPECT_TRUE on this shows that the object exists.
  static bool on(engine::GameObject* obj) { return obj && obj->activeSelf(); }
  // Spin pressed, the wheel stops and the reward is paid (1 s fast, 5 s slow, 0.5 s before paying).
  void spinToTheEnd(PopupDailySpinReward* spin) {
    spin->OnPressSpin();
    ASSERT_TRUE(runUntil([&] { return spin->enableButton; }, 500));
  }
  // Degrees, not brought into one turn. The caller adds whole turns before fmod, because fmod
  // keeps the sign of a negative angle.
  float wheelAngle(PopupDailySpinReward* spin) { return spin->rouletteBody->transform().localEulerAngles().z; }
};

}  // namespace

TEST(DailySpinWeightsTest, TheDrawLandsOnTheFirstSlotWhoseRunningWeightExceedsIt) {
  const auto& wheel = PopupDailySpinReward::DefaultWheel();
  EXPECT_EQ(PopupDailySpinReward::TotalWeight(wheel), 1000);
  // The slot weights behind the sums are 1, 2, 120, 30, 220, 30, 517 and 80. A draw equal to a
  // running sum belongs to the next slot: r = 3 does not lie below the sum 3 of slot 1, so it goes
  // to slot 2, whose sum is 123. The cases sit on such edges, up to the highest draw, 999.
  struct Case {
    int r, slot;
  };
  // Running sums 1, 3, 123, 153, 373, 403, 920, 1000.
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{122, 2}, Case{123, 3}, Case{372, 4},
                 Case{483, 6}, Case{919, 6}, Case{920, 7}, Case{999, 7}})
    EXPECT_EQ(PopupDailySpinReward::PickSlot(wheel, c.r), c.slot) << c.r;
  // With eight weights of 0 no running sum exceeds even the lowest draw, so the answer is -1,
  // which must not be used as an index.
  std::vector<dailySpinItemData> empty(8, dailySpinItemData{ServerItemIndex::Coin, 1, 0});
  EXPECT_EQ(PopupDailySpinReward::TotalWeight(empty), 0);
  EXPECT_EQ(PopupDailySpinReward::PickSlot(empty, 0), -1) << "weights adding up to nothing pick nothing";
}

TEST(DailyBonusTableTest, PrioritiesOfNothingAlwaysGiveTheCandyPack) {
  LiteDailyBonusTable table;
  // Equal bounds leave 2 as the one possible amount. The draw is repeated because a single one
  // could give the candy pack by chance.
  table.boosterCandyPackValueMin = 2;
  table.boosterCandyPackValueMax = 2;
  for (int i = 0; i < 20; ++i) {
    RewardItemData r = table.GetRandRewardItemData();
    EXPECT_EQ(r.item_index, ServerItemIndex::BoosterCandyPack);
    EXPECT_EQ(r.value, 2);
  }
}

TEST_F(DailySpinTest, TheFreeTurnChargesNothingThenTurnsCostFiveCoins) {
  // With the day's turn unused the lobby opens the wheel by itself, so the test takes the current
  // popup instead of opening one.
  startLobby(1, /*spunToday*/ false);
  auto* spin = dynamic_cast<PopupDailySpinReward*>(popups()->CurrentPopup.get());
  ASSERT_NE(spin, nullptr) << "the lobby offered the day's turn";
  frames(2);
  // Index 0 is the button of the free turn and index 1 that of a paid turn; they change places
  // once the free turn is used.
  EXPECT_TRUE(on(spin->ObjsSpinButton[0]));
  EXPECT_FALSE(on(spin->ObjsSpinButton[1]));
  EXPECT_FALSE(on(spin->objCloseButton)) << "the free turn cannot be skipped";
  // Exactly the price of one turn, so a wrongly charged free turn would succeed and show up as 0
  // coins.
  player()->SetCoin(5);
  spin->OnPressSpin();
  EXPECT_TRUE(spin->DisableBackKey);
  EXPECT_FALSE(spin->enableButton);
  // Read straight after the press, before a prize of coins can change the balance.
  EXPECT_EQ(player()->coin, 5) << "the free turn is free";
  ASSERT_TRUE(runUntil([&] { return spin->enableButton; }, 500));
  EXPECT_FALSE(spin->DisableBackKey);
  EXPECT_FALSE(on(spin->ObjsSpinButton[0]));
  EXPECT_TRUE(on(spin->ObjsSpinButton[1]));
  EXPECT_TRUE(on(spin->objCloseButton));
  EXPECT_FALSE(PopupDailySpinReward::IsFreeSpinAvailable()) << "used for today";
  {
    // What a start after a kill would read: the day's mark and the reward landed together.
    const auto& file = engine->securePrefs().path();
    // A second store on the same file and key sees what is on disk, not what the running engine
    // holds in memory. The test calls no flush first, so the values must have been written in the
    // course of the turn.
    engine::EncryptedStore disk(file, file.parent_path() / "secure.key");
    EXPECT_EQ(disk.getString("LastDailyBonus"), engine->securePrefs().getString("LastDailyBonus"));
    EXPECT_EQ(disk.getInt("CCC", -1), player()->coin);
    EXPECT_EQ(disk.getInt("Booster_0", -1), player()->BoosterCount[0]);
  }
  EXPECT_EQ(popups()->CurrentPopupType, PopupType::PopupRewardItems) << "the reward popup over the wheel";
  popups()->CurrentPopup->OnEventClose();

  // The first prize is drawn at random and may have been coins, so the price is measured from the
  // balance of this moment, which is still at least 5.
  const int before = player()->coin;
  spin->OnPressSpin();
  EXPECT_EQ(player()->coin, before - 5) << "a paid turn takes five coins";
  ASSERT_TRUE(runUntil([&] { return spin->enableButton; }, 500));
  popups()->CurrentPopup->OnEventClose();

  // One coin short of the price, the nearest balance that must be refused.
  player()->SetCoin(4);
  spin->OnPressSpin();
  EXPECT_EQ(player()->coin, 4) << "too few coins: no turn";
  EXPECT_TRUE(spin->enableButton);
  EXPECT_EQ(popups()->CurrentPopupType, PopupType::PopupShopCoin) << "the coin shop instead";
}

TEST_F(DailySpinTest, TheWheelStopsFortyFiveDegreesPerSlotAwayAndPaysThatSlot) {
  startLobby();
  auto* spin = openSpin();
  ASSERT_NE(spin, nullptr);
  // With a single weight of 1 the total is 1, so the draw can only be 0 and lands on slot 5. The
  // expected angle follows: 5 x 45 = 225 degrees, and the ten whole turns (3600) drop out.
  for (auto& item : spin->itemData) item.prob = 0;
  spin->itemData[5].prob = 1;  // slot 5: one horizontal line bomb
  player()->SetCoin(5);
  const int hbombs = player()->BoosterCount[static_cast<int>(Booster::BoosterType::HBomb)];
  spin->OnPressSpin();
  frames(30);
  EXPECT_TRUE(engine->audio().recorder()->played("BZ_Lobby_wheel_loop").size() > 0) << "the wheel's turning sound";
  // Both conditions are needed: a wheel that has not begun to turn is not tweening either.
  ASSERT_TRUE(runUntil([&] { return spin->selectedRewardItemDataIndex == 5 && !engine::Tweens::isTweening(spin->rouletteBody); }, 500));
  // Turned by 3600 + 225 degrees from rest.
  EXPECT_NEAR(std::fmod(wheelAngle(spin) + 3600.0f * 2, 360.0f), 225.0f, 0.5f);
  EXPECT_TRUE(engine->audio().recorder()->played("BZ_Lobby_wheel_end").size() > 0);
  // The prize comes after the wheel has stopped, so the booster count is read only once the
  // buttons work again.
  ASSERT_TRUE(runUntil([&] { return spin->enableButton; }, 100));
  EXPECT_EQ(player()->BoosterCount[static_cast<int>(Booster::BoosterType::HBomb)], hbombs + 1);
  EXPECT_EQ(player()->coin, 0) << "exactly five coins paid the turn";
  auto* reward = dynamic_cast<PopupRewardItems*>(popups()->CurrentPopup.get());
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->recvedRewardItemData.item_index, ServerItemIndex::BoosterHBomb);
}

TEST_F(DailySpinTest, APaidTurnThatEndsPastMidnightLeavesTheNewDaysFreeTurn) {
  startLobby();
  const DateTime lateEvening = DateTime::FromFields(2024, 3, 10, 23, 59, 58);
  DateTime::SetClockForTests(lateEvening.UnixMilliseconds());
  // Sixteen hours earlier on the same date, so the turn that starts two seconds before midnight is
  // a paid one. This replaces the mark that startLobby made for the real day.
  player()->lastRecvDailyBonusDateTime = DateTime::FromFields(2024, 3, 10, 8, 0, 0);
  auto* spin = openSpin();
  ASSERT_NE(spin, nullptr);
  player()->SetCoin(5);
  spin->OnPressSpin();
  EXPECT_EQ(player()->coin, 0) << "today's free turn was used: this one is paid";
  // The clock now reads 00:00:08 on 11 March while the turn is still running. If a paid turn
  // marked its day when it ends, the mark would carry the new date and the free turn would be
  // gone.
  DateTime::SetClockForTests(lateEvening.UnixMilliseconds() + 10 * 1000);
  ASSERT_TRUE(runUntil([&] { return spin->enableButton; }, 500));
  EXPECT_TRUE(PopupDailySpinReward::IsFreeSpinAvailable()) << "the paid turn did not use up the new day's";
}

TEST_F(DailySpinTest, AWheelThatCannotEndTakesNoCoins) {
  startLobby();
  auto* spin = openSpin();
  ASSERT_NE(spin, nullptr);
  // Enough for two turns, so a refusal cannot come from the balance.
  player()->SetCoin(10);
  for (auto& item : spin->itemData) item.prob = 0;
  spin->OnPressSpin();
  EXPECT_EQ(player()->coin, 10) << "weights of nothing: refused before charging";
  EXPECT_TRUE(spin->enableButton);
  // The weights are valid again, which leaves the missing wheel as the only reason to refuse.
  for (auto& item : spin->itemData) item.prob = 10;
  spin->rouletteBody = nullptr;
  spin->OnPressSpin();
  EXPECT_EQ(player()->coin, 10) << "no wheel: refused before charging";
}

TEST_F(DailySpinTest, ClosingTheSpinOffersTheStarterPackOnlyToAPlayerAtLevelFiftyWhoNeverPaid) {
  struct Case {
    int level, payCount;
    bool offered;
  };
  // Level 50 itself counts and 49 does not; the third case is past the level, so its one payment
  // alone rules the offer out.
  for (Case c : {Case{50, 0, true}, Case{49, 0, false}, Case{60, 1, false}}) {
    restartOnSameData();
    startLobby();
    player()->CurrentLevelNo = c.level;
    player()->PayCount = c.payCount;
    auto* spin = openSpin();
    spin->OnEventClose();
    EXPECT_EQ(popups()->CurrentPopupType == PopupType::PopupStarterPack, c.offered) << c.level << "/" << c.payCount;
    popups()->CloseAllPopup(false);
  }
}

// The free turn is once per calendar day of the device's clock: the stored date is a local date and
// time, compared by calendar date with the local time now.
TEST(DailySpinDayTest, TheFreeTurnComesBackOnTheNextCalendarDayAcrossMidnightAndATimeZoneChange) {
  lobby_test::ScopedTimeZone zone("Asia/Shanghai");
  auto at = [](int y, int mo, int d, int h, int mi) { return DateTime::FromFields(y, mo, d, h, mi, 0); };
  // Pins the clock for one question and clears it before returning, so no case hands its time to
  // the next.
  auto freeTurnAt = [&](const DateTime& spun, const DateTime& now) {
    DateTime::SetClockForTests(now.UnixMilliseconds());
    const bool free = AppEventCommonParameters::IsDifferentDay(spun);
    DateTime::SetClockForTests(std::nullopt);
    return free;
  };
  EXPECT_FALSE(freeTurnAt(at(2024, 3, 10, 9, 0), at(2024, 3, 10, 23, 59))) << "later the same day";
  EXPECT_TRUE(freeTurnAt(at(2024, 3, 10, 23, 59), at(2024, 3, 11, 0, 1))) << "just past midnight";
  // A different date is not enough: the current date has to be the later one, so setting the clock
  // back gives no turn.
  EXPECT_FALSE(freeTurnAt(at(2024, 3, 11, 0, 1), at(2024, 3, 10, 23, 0))) << "a date later than now";

  // Spun at 23:30 in Shanghai, stored as "2024-03-10 23:30:00"; then the device moves to New York,
  // where it is 10:30 of the same date: no second turn that day, one after New York's midnight.
  const DateTime spun = at(2024, 3, 10, 23, 30);
  const std::string stored = PlayerDataManager::WriteDate(spun);
  EXPECT_EQ(stored, "2024-03-10 23:30:00");
  // Taken before the zone changes, since the same date and time name another moment in New York.
  const int64_t spunAt = spun.UnixMilliseconds();
  zone.set("America/New_York");
  // The text carries no zone, so it now reads as 23:30 in New York, hours ahead of the pinned
  // clock but on the same date.
  auto reread = PlayerDataManager::ReadDate(stored);
  ASSERT_TRUE(reread.has_value());
  DateTime::SetClockForTests(spunAt);
  EXPECT_FALSE(AppEventCommonParameters::IsDifferentDay(*reread)) << "the same date in the new zone";
  DateTime::SetClockForTests(spunAt + 11 * 3600 * 1000);  // 22:30 in New York
  EXPECT_FALSE(AppEventCommonParameters::IsDifferentDay(*reread));
  DateTime::SetClockForTests(spunAt + 14 * 3600 * 1000);  // 01:30 the next day in New York
  EXPECT_TRUE(AppEventCommonParameters::IsDifferentDay(*reread));
  // This is a plain TEST without the fixture, so nothing else clears the pinned clock.
  DateTime::SetClockForTests(std::nullopt);
}
