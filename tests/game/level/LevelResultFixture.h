#pragma once
// A seeded level of the test's own played in the real game scene (display, popups, scene switches):
// wins by one known swipe, or a board of random candies that is played move after move until it is
// lost.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/board/BoardManager.h"
#include "game/board/ControlAssistant.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/gamedata/LevelTestSupport.h"
#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/PlayerDataManager.h"
#include "support/BoardText.h"
#include "support/ScreenSwipe.h"

namespace level_test {

// Row 0 holds blue blue . with a blue above the gap: (5, 1) swiped down makes three blue in a row.
inline std::string WinningBoard(const testing_support::BoardCells& extra = {}) {
  testing_support::BoardCells cells;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      const std::string colour = "N" + std::to_string((x + 2 * y) % 4 + 1);
      cells.emplace(std::pair{x, y}, y == 8 ? colour + ":G" : colour);
    }
  for (auto cell : {std::pair{3, 0}, std::pair{4, 0}, std::pair{5, 1}}) cells[cell] = "N5";
  // One more move far away, so the board is never dead.
  for (auto cell : {std::pair{7, 6}, std::pair{8, 6}, std::pair{6, 7}}) cells[cell] = "N5";
  for (const auto& [cell, code] : extra) cells[cell] = code;
  return testing_support::BoardText(cells);
}

// Random candies of five colours, generators along the top.
inline std::string RandomBoard() {
  testing_support::BoardCells cells;
  for (int x = 0; x < 9; ++x) cells.emplace(std::pair{x, 8}, "N0:G");
  return testing_support::BoardText(cells, "N0");
}

class LevelResultFixture : public LevelSceneFixture {
 protected:
  void SetUp() override {
    LevelSceneFixture::SetUp();
    game::AppEventManager::m_TempBox = game::AppEventTempBox{};
    maxLevel_ = game::ServerDataTable::MAX_LEVEL;
  }
  // A new engine on an empty data folder: a player who has never played.
  void Fresh() {
    engine.reset();
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path())) std::filesystem::remove_all(entry.path());
    game::AppEventManager::m_TempBox = game::AppEventTempBox{};
    game::MapData::main.reset();
    start();
  }
  void TearDown() override {
    game::ServerDataTable::MAX_LEVEL = maxLevel_;
    game::GameMain::rewardMove3ByADStart = false;
    LevelSceneFixture::TearDown();
  }

  // Levels 20 to 29 have no tutorial and ask for no rating. The levels installed replace the tables
  // once the install callback of Launch returns.
  void Install(int gid, const std::string& board, const std::string& collect, int moves,
               std::array<int, 3> stars = {1000, 3000, 5000}) {
    headers_.push_back(level_test::Header(gid, game::GoalTarget::Score, collect, 1, moves, stars));
    game::PacketGameMapData r = level_test::BoardRecord(board, gid);
    r.drop_block_prob = "20,20,20,20,20,0";
    boards_.push_back(r);
  }
  // Starts a level as `--level` does, with the test's levels installed over the shipped tables, and
  // runs until the board takes input.
  void Launch(int gid, const std::function<void()>& install) {
    engine->renderer().setDrawEnabled(false);
    std::string error;
    ASSERT_TRUE(game::LevelLauncher::Start(*engine, 1, "", error)) << error;
    // The shipped tables are read; the test's levels take their place before the first scene starts.
    headers_.clear();
    boards_.clear();
    install();
    game::MapData::ReceiveServerGameData(headers_);
    game::MapData::ReceiveServerMapData(boards_);
    game::ServerDataTable::Instance()->KeepLevelTables();
    game::SceneFirstLoad::startLevel = gid;
    ASSERT_TRUE(runUntilScene(game::SceneType::Game));
    ASSERT_TRUE(runUntilTakesInput());
  }
  bool sceneIs(game::SceneType type) {
    auto* scenes = game::SceneControlManager::InstanceOrNull();
    return scenes && scenes->CurrentSceneType == type && !scenes->IsLoadingScene &&
           (type != game::SceneType::Game || game::GameMain::main);
  }
  bool runUntilScene(game::SceneType type) {
    return runUntil([&] { return sceneIs(type); }, 1500);
  }
  bool runUntilTakesInput() {
    return runUntil([] { return game::ControlAssistant::BoardTakesInput(); }, 1500);
  }

  // A swipe from one cell to its neighbour through the real input.
  void Swipe(int fx, int fy, int tx, int ty) {
    auto point = [](int x, int y) {
      const engine::Vec3 p = engine::Camera::main()->worldToScreenPoint(game::BoardManager::main->GetSlotPosition(x, y));
      return engine::Vec2{p.x, p.y};
    };
    const engine::Vec2 from = point(fx, fy), to = point(tx, ty);
    testing_support::SwipeOnScreen(from, to, [this] { frames(1); });
  }
  // One move of the board's own search; false when it finds none.
  bool PlayMove() {
    const auto moves = gm().FindMoves(false);
    if (moves.empty()) return false;
    const auto& m = moves.front();
    Swipe(m.fromX, m.fromY, m.toX, m.toY);
    return true;
  }
  // Moves until the level has a result and its popup is up.
  bool PlayUntilResult(int maxMoves = 40) {
    for (int i = 0; i < maxMoves && !gm().isGameResult; ++i) {
      if (!runUntil([&] { return game::ControlAssistant::BoardTakesInput() || gm().isGameResult; }, 1500)) return false;
      if (gm().isGameResult || !PlayMove()) break;
    }
    return runUntil([&] { return gm().isGameResult && popups().CurrentPopup; }, 1500);
  }
  game::PopupType popupType() { return popups().CurrentPopup ? popups().CurrentPopupType : game::PopupType::PopupNone; }
  game::PlayerDataManager& player() { return *game::PlayerDataManager::Instance(); }
  engine::PreferenceStore& prefs() { return *engine::PreferenceStore::currentOrNull(); }
  int secureInt(const std::string& key) { return engine::EncryptedStore::currentOrNull()->getInt(key, 0); }

  int maxLevel_ = 0;
  std::vector<game::PacketGameLevelData> headers_;
  std::vector<game::PacketGameMapData> boards_;
};

}  // namespace level_test
