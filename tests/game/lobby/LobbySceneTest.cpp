/*
 * Starts the lobby with chosen stored progress and checks what the scene makes of it: data tables,
 * episode rows, level balls, red packet markers, the day's first popup and the back key. A test
 * that needs a second starting state restarts the engine on the same data and starts the lobby
 * again, then fetches its rows and balls anew because the old ones are gone. Rows and list move
 * over several frames, so heights and positions are read only after frames have passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LobbyGameFixture.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/cash/activities/LevelRedData.h"
#include "game/foundation/GameSceneFixture.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/GameDataLoadManager.h"
#include "game/gamedata/MapData.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/UIEpisodeItemList.h"
#include "game/lobby/UILevelBallButtonEvent.h"

using namespace game;

namespace {

class LobbySceneTest : public lobby_test::LobbyGameFixture {};

}  // namespace

TEST_F(LobbySceneTest, TheDataTablesAreLoadedOnceTheLobbyShowsAndTheProgressComesBackAfterARestart) {
  // These maps are static and outlive a test, so they are emptied to show that this start fills
  // them.
  MapData::dicServerGameData.clear();
  MapData::dicArrayServerMapData.clear();
  startLobby();
  auto* tables = ServerDataTable::Instance();
  EXPECT_EQ(tables->m_dicTableCoin.Count(), 5u) << "the coin table";
  EXPECT_FALSE(tables->m_dicTableItemShop.empty()) << "the item table";
  // The fixture resets the limit to 40, so 100 can only come from this start.
  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 100) << "the options table";
  // The table may hold levels beyond the last that ships.
  EXPECT_GE(MapData::dicServerGameData.size(), static_cast<size_t>(ServerDataTable::MAX_LEVEL)) << "the level headers";
  EXPECT_FALSE(MapData::dicArrayServerMapData.empty()) << "the boards";

  PlayerDataManager::Instance()->SetCoin(321);
  PlayerDataManager::Instance()->CurrentLevelNo = 2;
  PlayerDataManager::Instance()->SaveLocalScoreAndStarPoint();
  restartOnSameData();
  // No level is passed, as that would overwrite the stored one; the 2 checked below has to come
  // from the save before the restart.
  startLobby();
  EXPECT_EQ(PlayerDataManager::Instance()->coin, 321);
  EXPECT_EQ(PlayerDataManager::Instance()->CurrentLevelNo, 2);
  EXPECT_TRUE(shown(ball(2), "Current"));
}

TEST_F(LobbySceneTest, TheCurrentLevelsEpisodeIsOpenAndTheRowsCoverEveryLevel) {
  struct Case {
    bool moreLevels;
    int level;
    size_t rows;
    int openRow;
    const char* openRange;
    int balls;
  };
  // A row covers 20 levels and the open one is (level - 1) / 20 in whole numbers: level 40 gives
  // 39 / 20 = 1, level 21 also gives 1, and level 105 gives 5. 100 levels fill five rows, and 105
  // need a sixth with 5 balls.
  const Case cases[] = {
      {false, 1, 5, 0, "1~20 Levels", 20},
      {false, 21, 5, 1, "21~40 Levels", 20},
      {false, 40, 5, 1, "21~40 Levels", 20},
      {false, 75, 5, 3, "61~80 Levels", 20},
      {false, 100, 5, 4, "81~100 Levels", 20},
      {true, 45, 6, 2, "41~60 Levels", 20},
      {true, 105, 6, 5, "101~105 Levels", 5},  // a short last row, its balls ending at the last level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.moreLevels ? " of 105" : " of 100"));
    // Has to come before the restart, because the new engine takes its asset folders as it starts.
    moreLevels = c.moreLevels;
    restartOnSameData();
    startLobby(c.level);
    ASSERT_EQ(lobby->listObj.size(), c.rows);
    EXPECT_EQ(GameDataLoadManager::Instance()->LobbyLoadedLevelBallCount, c.moreLevels ? 105 : 100);
    for (size_t i = 0; i < c.rows; ++i) {
      const bool open = static_cast<int>(i) == c.openRow;
      EXPECT_EQ(row(static_cast<int>(i))->tweenState, open ? UIEpisodeItemList::EpisodeItemTweenState::Open
                                                          : UIEpisodeItemList::EpisodeItemTweenState::Close)
          << "row " << i;
      // Balls exist only in the open row; a closed one holds none at all, not hidden ones.
      EXPECT_EQ(row(static_cast<int>(i))->listObjLevelBalls.size(), open ? static_cast<size_t>(c.balls) : 0u);
    }
    EXPECT_EQ(text(row(c.openRow)->TextLevelRange), c.openRange);
    EXPECT_EQ(text(row(c.openRow)->TextEpisodeNo), "Episode " + std::to_string(c.openRow + 1));
    EXPECT_TRUE(shown(ball(c.level), "Current"));
    frames(50);  // anything still moving in the list has come to rest
    // The list starts 142 units up per row above the current one, as far as it can scroll.
    engine::ScrollRect* scroll = lobby->LevelBallScrollRect;
    // The scroll range is the content height beyond the viewport, and 0 when everything fits. Row
    // 3 asks for 3 x 142 = 426 units and row 4 for 568, but the list stops at this limit if that
    // is smaller.
    const float room = std::max(0.0f, scroll->content()->rect().height - scroll->viewport()->rect().height);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, std::min(142.0f * c.openRow, room), 1.0f);
  }
}

TEST_F(LobbySceneTest, BallsMarkClearedCurrentAndLockedLevelsAndOnlyTheUnlockedOnesPlay) {
  startLobby(25);
  // Level 25 opens the second episode, levels 21 to 40, so only these have balls to look up, and
  // their sprites come from row 1.
  for (int level = 21; level <= 40; ++level) {
    SCOPED_TRACE(level);
    engine::GameObject* b = ball(level);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(shown(b, "Current"), level == 25);
    EXPECT_EQ(shown(b, "Disabled"), level > 25);
    EXPECT_EQ(text(b->findChild("TextLevel")->getComponent<engine::Text>()), std::to_string(level));
    // Cleared is shown by the ball's own sprite, while current and locked are child objects, so
    // the three states are read in two ways.
    const bool cleared = b->getComponent<engine::Image>()->sprite() == row(1)->SpriteLevelBallCleared;
    EXPECT_EQ(cleared, level < 25);
  }
  auto* scenes = SceneControlManager::Instance();
  // The locked ball has to be pressed first: once ball 22 has started a load, IsLoadingScene no
  // longer tells whether a locked one did.
  ball(30)->getComponent<UILevelBallButtonEvent>()->OnPressLevelBallButton();
  EXPECT_FALSE(scenes->IsLoadingScene) << "a locked level does not start";
  ball(22)->getComponent<UILevelBallButtonEvent>()->OnPressLevelBallButton();
  // The press itself picks the board and records the level, before the Game scene has come up.
  ASSERT_NE(MapData::main, nullptr);
  EXPECT_EQ(MapData::main->gid, 22) << "a cleared level is played again";
  EXPECT_EQ(PlayerDataManager::Instance()->lastPlayedLevel, 22);
  EXPECT_TRUE(scenes->IsLoadingScene);
  ASSERT_TRUE(runUntil([&] { return scenes->CurrentSceneType == SceneType::Game && !scenes->IsLoadingScene; }, 800));
}

TEST_F(LobbySceneTest, EpisodeRowsOpenAndCloseOnlyWhenUnlockedAndNotMoving) {
  startLobby(25);
  // With level 25 current, the first episode is unlocked but starts closed.
  UIEpisodeItemList* first = row(0);
  first->OnPressRow();
  EXPECT_EQ(first->tweenState, UIEpisodeItemList::EpisodeItemTweenState::Opening);
  // The balls are created as the row begins to open, not when it has finished.
  EXPECT_EQ(first->listObjLevelBalls.size(), 20u);
  // A press that was accepted here would turn the row to Closing.
  first->OnPressRow();
  EXPECT_EQ(first->tweenState, UIEpisodeItemList::EpisodeItemTweenState::Opening) << "a press while moving does nothing";
  frames(30);
  EXPECT_EQ(first->tweenState, UIEpisodeItemList::EpisodeItemTweenState::Open);
  EXPECT_NEAR(first->RectPanel->sizeDelta().y, UIEpisodeItemList::kOpenHeight, 0.5f);
  first->OnPressRow();
  EXPECT_EQ(first->tweenState, UIEpisodeItemList::EpisodeItemTweenState::Closing);
  frames(30);
  EXPECT_EQ(first->tweenState, UIEpisodeItemList::EpisodeItemTweenState::Close);
  EXPECT_TRUE(first->listObjLevelBalls.empty()) << "the balls go with the close";
  EXPECT_NEAR(first->RectPanel->sizeDelta().y, first->baseSizeDelta.y, 0.5f);

  restartOnSameData();
  startLobby(1);
  // At level 1 the second episode, which begins at level 21, is still locked. The rows are fetched
  // again because the restart destroyed the one held in first.
  row(1)->OnPressRow();
  EXPECT_EQ(row(1)->tweenState, UIEpisodeItemList::EpisodeItemTweenState::Close) << "a locked episode stays shut";
  EXPECT_EQ(row(1)->ImageEpisodeState->sprite(), row(1)->SpriteStateLock);
  EXPECT_EQ(row(0)->ImageEpisodeState->sprite(), row(0)->SpriteStateNormal);
}

TEST_F(LobbySceneTest, RedPacketMarkersShowWhereTheCashLayerPutThemAndOnlyClaimableClearedOnesTakeAPress) {
  // The data is in place before the lobby starts, so it is there when the balls are built.
  auto* redData = engine::GameObject::create("LevelRed")->addComponent<LevelRedData>();
  // Starting the game loads scenes, which would otherwise destroy this object.
  engine::World::current().dontDestroyOnLoad(redData->gameObject());
  // The third value is the level and the last tells whether the packet can be claimed. Level 22 is
  // cleared and claimable, so its marker takes a press; 23 is cleared but has 0; 25 is claimable
  // but still the current level, so its marker only shows.
  redData->_LevelRedData[1] = {LevelRedModule{1, 70, 22, 300, 1}, LevelRedModule{1, 71, 23, 300, 0},
                               LevelRedModule{1, 72, 25, 300, 1}};
  redData->_LevelRedData[0] = {LevelRedModule{0, 80, 24, 300, 1}};  // another kind: not a ball's packet
  startLobby(25);
  struct Case {
    int level;
    bool shownMarker, clickable;
  };
  for (const Case& c : {Case{22, true, true}, Case{23, true, false}, Case{24, false, false}, Case{25, true, false}}) {
    engine::GameObject* marker = ball(c.level)->findChild("RedPacket");
    EXPECT_EQ(marker->activeSelf(), c.shownMarker) << c.level;
    if (c.shownMarker) EXPECT_EQ(marker->getComponent<engine::Button>()->interactable(), c.clickable) << c.level;
  }
}

TEST_F(LobbySceneTest, TheDailySpinOpensOnTheFirstShowOfADayUntilItsFreeTurnIsUsed) {
  startLobby(1, /*spunToday*/ false);
  EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupEventDailySpinReward);
  restartOnSameData();
  // The first part never pressed spin, so the stored data still has the free turn; the mark that
  // startLobby sets here is what keeps the popup away.
  startLobby(1, /*spunToday*/ true);
  EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupNone);
}

TEST_F(LobbySceneTest, TheLoginTimeOfTheDataLoadAndTheCashClientsDateTextKeepTheirOwnKeys) {
  // Written before the start, so a data load that used the same key would replace the text with
  // its number.
  engine->prefs().setString("LastLoginTime", "2024-03-10 08:00:00");
  startLobby();
  EXPECT_EQ(engine->prefs().getString("LastLoginTime"), "2024-03-10 08:00:00") << "the cash client's text stays";
  EXPECT_GT(engine->prefs().getLong(GameDataLoadManager::kLastLoginTime), 0);
  EXPECT_STRNE(GameDataLoadManager::kLastLoginTime, "LastLoginTime");
}

TEST_F(LobbySceneTest, TheBackKeyClosesTheTopPopupElseLeavesFromTheLobby) {
  startLobby();
  auto* popups = PopupManager::Instance();
  struct Case {
    const char* name;
    bool popup, refusesKey, modal;
    bool closes, quits;
  };
  // The case that quits comes last, since nothing in the loop takes a quit request back.
  const Case cases[] = {
      {"a popup that refuses the key", true, true, false, false, false},
      {"a modal cover", true, false, true, false, false},
      {"a popup", true, false, false, true, false},
      {"nothing open in the lobby", false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument makes the popup refuse the back key.
    if (c.popup) popups->Open(PopupType::PopupSetting, true, {}, {}, {}, false, false, false, false, c.refusesKey);
    UIManager::IsModalLoading = c.modal;
    pressBackKey();
    // Cleared straight after the key, as resetLobbyStatics does not cover this flag and it would
    // reach later cases and tests.
    UIManager::IsModalLoading = false;
    // No popup is expected when none was opened or when the key closed it; in the two refusing
    // cases it must still stand.
    EXPECT_EQ(popups->CurrentPopupType == PopupType::PopupNone, !c.popup || c.closes);
    EXPECT_EQ(engine->runtime().quitRequested(), c.quits);
    popups->CloseAllPopup(false);
  }
}

TEST_F(LobbySceneTest, TheBackKeyDoesNothingWhileASceneLoads) {
  startLobby();
  auto* scenes = SceneControlManager::Instance();
  scenes->LoadScene(SceneType::Game);
  frames(2);
  // Shows that the key really arrives during the load; after it, the key could act on the new
  // scene instead.
  ASSERT_TRUE(scenes->IsLoadingScene);
  pressBackKey();
  EXPECT_FALSE(engine->runtime().quitRequested());
}
