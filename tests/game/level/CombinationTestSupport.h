#pragma once
// A still board for the combinations of two specials (and the rolling candies): nothing falls into
// what a move clears from the top row, and a board handed back is checked for every busy counter,
// closed cell, drop lock and pooled piece left behind.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/board/combos/BombMixEffect.h"
#include "game/board/combos/DropLockHold.h"
#include "game/level/LevelPlayTestSupport.h"
#include "game/level/ScoreManager.h"

namespace combo_test {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// What a crush by an item scores per piece.
inline const int kUnit = game::ScoreManager::GetScoreUnit(game::ScoreType::ChipCrushByItemBlock);

// The pattern board without generators and with every cell's gravity locked straight down, so an
// area cleared from the top row stays empty: nothing stands above it and nothing slides in. The
// cells given replace the pattern's; a purple move in the bottom right corner keeps the board from
// being dead.
inline std::string StillBoard(testing_support::BoardCells cells) {
  cells.emplace(Cell{6, 0}, "N6");
  cells.emplace(Cell{7, 0}, "N6");
  cells.emplace(Cell{8, 1}, "N6");
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) cells.emplace(Cell{x, y}, "N" + std::to_string((x + 2 * y) % 4 + 1));
  for (auto& [cell, token] : cells) token += ":DDL";
  return testing_support::BoardText(cells);
}

inline Cells Rect(int x0, int y0, int x1, int y1) {
  Cells out;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) out.insert({x, y});
  return out;
}

inline Cells Union(Cells a, const Cells& b) {
  a.insert(b.begin(), b.end());
  return a;
}

class CombinationFixture : public level_test::LevelPlayTest {
 protected:
  void Play(const testing_support::BoardCells& cells) {
    InstallLevel(80, StillBoard(cells), "", 20);
    StartLevel(80);
    ASSERT_TRUE(RunUntilTakesInput());
    ASSERT_EQ(gm().score, 0);
  }
  Cells EmptyCells() {
    Cells out;
    for (game::Slot* s : board().AllSlots())
      if (!s->GetChip()) out.insert({s->x, s->y});
    return out;
  }
  // The board after the effects: input taken, nothing busy, no cell closed, no drop lock held, and
  // once the last timed visual has gone, the pools hold out the board's chips and nothing else.
  void ExpectHandedBack() {
    ASSERT_TRUE(RunUntilTakesInput());
    ExpectCountersZero();
    EXPECT_TRUE(gm().isTurnResultEnd);
    EXPECT_FALSE(gm().isLockDrop);
    EXPECT_EQ(game::DropLockHold::Holders(), 0);
    for (game::Slot* s : board().AllSlots())
      EXPECT_FALSE(s->isPausingGravity) << "cell " << s->x << "," << s->y << " is still closed";
    Wait(2.5);
    std::set<engine::GameObject*> onBoard;
    for (game::Slot* s : board().AllSlots())
      if (game::Chip* c = s->GetChip()) onBoard.insert(c->gameObject());
    for (engine::GameObject* go : game::BoardPools::Get(game::BoardPools::kBlocks)->spawned())
      EXPECT_TRUE(onBoard.count(go)) << "a piece out of its pool and not on the board: " << go->name();
    for (engine::GameObject* go : game::BoardPools::Get(game::BoardPools::kGameEffect)->spawned())
      ADD_FAILURE() << "an effect still out of its pool: " << go->name();
  }
  static bool EffectOut() {
    for (engine::GameObject* go : game::BoardPools::Get(game::BoardPools::kBlocks)->spawned())
      if (go->getComponent<game::BombMixEffect>()) return true;
    return false;
  }
};

}  // namespace combo_test
