#include <gtest/gtest.h>

#include "engine/store/EncryptedStore.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"
#include "support/EngineFixture.h"

using namespace game;
using BT = Booster::BoosterType;

namespace {
class PlayerProgressTest : public testing_support::EngineFixture {
 protected:
  PlayerDataManager* player() { return PlayerDataManager::Instance(); }
  engine::EncryptedStore& secure() { return engine->securePrefs(); }
};
}  // namespace

TEST_F(PlayerProgressTest, WinningTheCurrentLevelAdvancesItUpToTheLastLevel) {
  const int last = ServerDataTable::MAX_LEVEL;
  struct Case {
    int current, won;
    int expectedLevel;
    bool allCleared;
  };
  const Case cases[] = {
      {5, 5, 6, false},           // the frontier moves on
      {5, 3, 5, false},           // a replayed lower level changes nothing
      {last, last, last, true},   // the last level stays the current one, now all cleared
  };
  for (auto& c : cases) {
    player()->CurrentLevelNo = c.current;
    player()->AllLevelCleared = false;
    player()->UpdateLevelScore(c.won, 1000, 3);
    EXPECT_EQ(player()->CurrentLevelNo, c.expectedLevel) << c.current << "/" << c.won;
    EXPECT_EQ(player()->AllLevelCleared, c.allCleared) << c.current << "/" << c.won;
    EXPECT_EQ(secure().getInt("LocalGid"), c.expectedLevel);
    EXPECT_EQ(secure().getString("LvS"), "[" + [&] {
      std::string s;
      for (int i = 1; i < c.expectedLevel; ++i) s += (i > 1 ? ",0" : "0");
      return s;
    }() + "]");
  }
}

TEST_F(PlayerProgressTest, BoostersAndCoinsAreStoredAsTheyChange) {
  player()->UpdateBoosterData(BT::Hammer, -3);
  EXPECT_EQ(player()->BoosterCount[0], 0) << "never below zero";
  player()->IncreaseBoosterData(BT::HBomb, 4, 13);
  EXPECT_EQ(player()->BoosterCount[3], 4);
  EXPECT_EQ(secure().getInt("Booster_3"), 4);
  player()->coin = 10;
  player()->DecreaseCoin(25);
  EXPECT_EQ(player()->coin, 0) << "never below zero";
  EXPECT_EQ(secure().getInt("CCC"), 0);
}

TEST_F(PlayerProgressTest, BoosterRowPositions) {
  EXPECT_EQ(player()->GetBoosterUiIndexesFromBoosterType(BT::Shuffle, false), 4);
  EXPECT_EQ(player()->GetBoosterUiIndexesFromBoosterType(BT::HBomb, false), 2);
  EXPECT_EQ(player()->GetBoosterUiIndexesFromBoosterType(BT::NONE, false), -1);
  EXPECT_EQ(player()->GetBoosterUiIndexesFromBoosterType(BT::NONE, true), 0);
}

TEST_F(PlayerProgressTest, SessionStartIsKeptAsTextAndTheEndReadsEmptyWhenUnset) {
  EXPECT_EQ(PlayerDataManager::GetSessionEndDateTimeString(), "");
  EXPECT_EQ(PlayerDataManager::GetSessionStartDateTimeString(), "");
  PlayerDataManager::SetSessionStartDateTimeString();
  EXPECT_FALSE(PlayerDataManager::GetSessionStartDateTimeString().empty());
}

TEST_F(PlayerProgressTest, CancelBoosterTellsEachSubscriberUntilItLeaves) {
  auto* ui = UIManager::Instance();
  int a = 0, b = 0;
  int ida = ui->AddEventCancelBooster([&] { ++a; });
  ui->AddEventCancelBooster([&] { ++b; });
  ui->CancelBooster();
  ui->RemoveEventCancelBooster(ida);
  ui->CancelBooster();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(ui->GetServerRewardItemTypeSprite(1), nullptr) << "no sprites set: none";
}
