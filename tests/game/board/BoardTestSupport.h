#pragma once
// A headless engine with the board's minimal scene: level tables from the fixtures or from board
// texts, the board built from them, and helpers to step frames until the board is quiet.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardComponents.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotTeleport.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/MapDataHooks.h"
#include "game/level/LevelTables.h"
#include "game/level/GameMain.h"
#include "game/tools/LevelProbe.h"
#include "support/BoardScene.h"
#include "support/BoardText.h"
#include "support/EngineFixture.h"

namespace board_test {

inline std::filesystem::path FixtureLevels() {
  return std::filesystem::path(SWEETMATCH_TEST_DIR) / "game/fixtures/levels";
}

using testing_support::BoardText;

// Every cell a random candy, the top row drop generators, with some cells replaced.
inline std::string FullBoard(std::map<std::pair<int, int>, std::string> cells = {}) {
  for (int x = 0; x < 9; ++x) cells.emplace(std::pair{x, 8}, "R:G");
  return BoardText(cells);
}

class BoardTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    ClearTables();
    EngineFixture::SetUp();
    engine->renderer().setDrawEnabled(false);  // board tests look at the board's state, not its pixels
    game::registerBoardComponents();
  }
  void TearDown() override {
    engine.reset();
    ClearTables();
  }
  static void ClearTables() {
    game::MapData::dicServerGameData.clear();
    game::MapData::dicArrayServerMapData.clear();
    game::MapData::main.reset();
    game::MapDataHooks::isEditorScene = nullptr;
    game::Slot::isFirstJellyComplete = true;
    game::Slot::jellyModeTileTestLogicIndex = 0;
  }

  // The shipped-format fixture tables (a folder) or a level file below fixtures/levels.
  void LoadFixture(const std::string& name = "") {
    std::string error;
    ASSERT_TRUE(game::LevelTables::Load((FixtureLevels() / name).string(), error)) << error;
  }
  // A one-board level of the given cells.
  void InstallBoard(int gid, const std::string& boardData, const std::string& drop = "",
                    game::GoalTarget goal = game::GoalTarget::Score, const std::string& colours = "25,25,25,25,0,0") {
    game::PacketGameLevelData h;
    h.gid = gid;
    h.game_mode = static_cast<int>(goal);
    h.collect_data = "N1:10";
    h.map_count = 1;
    h.move_count = 20;
    game::PacketGameMapData r;
    r.gid = gid;
    r.mid = 1;
    r.board_data = boardData;
    r.drop = drop;
    r.drop_block_prob = colours;
    game::MapData::ReceiveServerGameData({h});
    game::MapData::ReceiveServerMapData({r});
  }
  // Builds the level's first board (after `edit` changed its board data) and runs the first frame.
  // Level 50: column 4 is cut at row 4 and the cells below it are fenced in by walls and drop locks,
  // so only the teleport from (4, 5) to (4, 3) can feed them.
  void BuildTeleportBoard() {
    std::map<std::pair<int, int>, std::string> cells = {{{4, 4}, "0"}, {{3, 4}, "R:DDL"}, {{5, 4}, "R:DDL"}};
    for (int y = 0; y <= 3; ++y) {
      cells[{3, y}] = "R:WV";
      cells[{4, y}] = "R:WV";
    }
    InstallBoard(50, board_test::FullBoard(cells));
    Build(50, [](game::MapBoardData& b) { b.teleport[4][5] = 1 + 4 + 12 * 3; });
  }
  // On the teleport board at rest: crushes the teleport's target and steps until the chip above it
  // shrinks on its way; that chip, or null when the carry never started.
  game::Chip* StartTeleportCarry() {
    BuildTeleportBoard();
    RunUntilIdle();
    Crush(4, 3);
    game::Chip* entering = chip(4, 5);
    if (!entering) return nullptr;
    for (int i = 0; i < 60 && entering->transform().localScale().x >= game::Chip::baseScale.x; ++i) frames(1);
    return entering->transform().localScale().x < game::Chip::baseScale.x ? entering : nullptr;
  }
  void Build(int gid, const std::function<void(game::MapBoardData&)>& edit = {}) {
    auto level = std::make_shared<game::MapData>(gid);
    ASSERT_FALSE(level->listBoardData.empty()) << "level " << gid << " has no board";
    if (edit) edit(level->CurrentMapBoardData());
    // A second board in one test replaces the first scene.
    if (previewRoot_) engine::destroyImmediate(previewRoot_.get());
    std::string error;
    previewRoot_ = testing_support::BoardScene::Build(level, &error);
    ASSERT_NE(previewRoot_.get(), nullptr) << error;
    frames(1);
    ASSERT_NE(game::BoardManager::main.get(), nullptr);
  }

  game::BoardManager& board() { return *game::BoardManager::main; }
  game::GameMain& gm() { return *game::GameMain::main; }
  game::Slot* slot(int x, int y) { return board().GetSlot(x, y); }
  game::Chip* chip(int x, int y) {
    game::Slot* s = slot(x, y);
    return s ? s->GetChip() : nullptr;
  }

  bool Idle() { return gm().animate == 0 && gm().matching == 0 && gm().gravity == 0 && gm().rolling == 0; }
  // Frames until the board has been quiet for a few frames in a row; the frames run.
  int RunUntilIdle(int maxFrames = 1500) {
    int quiet = 0, n = 0;
    while (n < maxFrames && quiet < 5) {
      frames(1);
      ++n;
      quiet = Idle() ? quiet + 1 : 0;
    }
    EXPECT_LT(n, maxFrames) << "the board never became quiet";
    return n;
  }

  // Every slot but the listed ones holds a resting chip exactly on its position, in step with the
  // board data; the listed ones are empty.
  void ExpectSettled(const std::vector<std::pair<int, int>>& empty = {}) {
    for (game::Slot* s : board().AllSlots()) {
      const bool shouldBeEmpty = std::find(empty.begin(), empty.end(), std::pair{s->x, s->y}) != empty.end();
      game::Chip* c = s->GetChip();
      if (shouldBeEmpty) {
        EXPECT_EQ(c, nullptr) << "cell " << s->x << "," << s->y << " should stay empty";
        continue;
      }
      ASSERT_NE(c, nullptr) << "no chip at " << s->x << "," << s->y;
      EXPECT_EQ(c->transform().position(), s->transform().position()) << "chip off its slot at " << s->x << "," << s->y;
      EXPECT_FALSE(c->move);
      EXPECT_EQ(c->velocity, 0);
      EXPECT_EQ(c->parentSlot.get(), s->slotForChip.get());
      EXPECT_EQ(board().boardData->chips[s->x][s->y], c->id);
    }
  }
  // The cells that a generator can reach; a crushed cell outside them (under a hole, say) rightly
  // stays empty.
  std::set<std::pair<int, int>> FedCells() { return game::LevelProbe::FedCells(); }
  // ExpectSettled, where cells nothing can feed may also be empty, and so may a cell that a blocker
  // holds alone (a crow may walk onto a generator).
  void ExpectSettledWhereFed() {
    const std::set<std::pair<int, int>> fed = FedCells();
    std::vector<std::pair<int, int>> mayBeEmpty;
    for (game::Slot* s : board().AllSlots()) {
      const game::BlockInterface* b = s->GetBlock();
      const bool heldAlone = b && !game::MapData::IsBlockTypeIncludingChip(b->blockType);
      if ((!fed.count({s->x, s->y}) || heldAlone) && !s->GetChip()) mayBeEmpty.emplace_back(s->x, s->y);
    }
    ExpectSettled(mayBeEmpty);
  }
  void ExpectCountersZero() {
    EXPECT_EQ(gm().animate, 0);
    EXPECT_EQ(gm().matching, 0);
    EXPECT_EQ(gm().gravity, 0);
    EXPECT_EQ(gm().rolling, 0);
    EXPECT_EQ(gm().fillingMilkEffectCount, 0);
    EXPECT_EQ(gm().throwingMoveEffectCount, 0);
    EXPECT_EQ(gm().throwingCollectItemCount, 0);
    EXPECT_EQ(gm().SpewingCandyFactoryCount, 0);
    EXPECT_TRUE(gm().CanIWait());
  }
  engine::Ref<engine::GameObject> previewRoot_;

  // Crushes a cell's chip as a matched candy would be.
  void Crush(int x, int y) {
    board().SlotCrush(x, y, false, game::ScoreType::Match3, true, 0, -1, game::Side::Null, false, -1);
  }
};

}  // namespace board_test
