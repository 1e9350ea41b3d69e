#pragma once
// A level played through the real board, board input and level controller: the game scene's play
// objects without the display, a level started with StartProto, pointer gestures at cell centres, and
// waits for the board to take input.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/board/AnimationAssistant.h"
#include "game/gamedata/LevelTestSupport.h"
#include "game/board/AnimationController.h"
#include "game/board/BoardComponents.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/ControlAssistant.h"
#include "game/board/Slot.h"
#include "game/foundation/ReferenceCanvas.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"
#include "game/level/GameMain.h"
#include "game/board/BoardTestSupport.h"
#include "support/ScreenSwipe.h"

namespace level_test {

// A board without any three in a row: colours 1-4 laid so neither rows nor columns repeat three
// times; the top row drops random candies of those colours. Cells named in `cells` replace it.
inline std::string PatternBoard(testing_support::BoardCells cells = {}) {
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      const std::string colour = "N" + std::to_string((x + 2 * y) % 4 + 1);
      cells.emplace(std::pair{x, y}, y == 8 ? colour + ":G" : colour);
    }
  return testing_support::BoardText(cells);
}

// Colour 5 (blue, index 4) is not in the pattern, so it matches only where a test puts it.
constexpr int kBlue = 4;
inline const char* kPatternRefill = "25,25,25,25,0,0";

class LevelPlayTest : public board_test::BoardTest {
 protected:
  // A one-board level with its goals ("N5:3" three blue candies) and moves.
  void InstallLevel(int gid, const std::string& boardData, const std::string& collect, int moves,
                    const char* refill = kPatternRefill, game::GoalTarget goal = game::GoalTarget::Score,
                    std::array<int, 3> stars = {1000, 3000, 5000}) {
    const game::PacketGameLevelData h = level_test::Header(gid, goal, collect, 1, moves, stars);
    game::PacketGameMapData r = level_test::BoardRecord(boardData, gid);
    r.drop_block_prob = refill;
    game::MapData::ReceiveServerGameData({h});
    game::MapData::ReceiveServerMapData({r});
  }
  // The pattern board's cells with one more move in the top right corner, so it is never dead.
  static testing_support::BoardCells WithSpareMove(testing_support::BoardCells cells) {
    cells.emplace(std::pair{7, 6}, "N5");
    cells.emplace(std::pair{8, 6}, "N5");
    cells.emplace(std::pair{6, 7}, "N5");
    return cells;
  }
  // Level 70: the pattern board with the cells given and one more move in the top right corner, so
  // the board is never dead; started and waited for until it takes input.
  void PlayPattern(const testing_support::BoardCells& cells, const char* refill = kPatternRefill) {
    InstallBoard(70, PatternBoard(WithSpareMove(cells)), "", game::GoalTarget::Score, refill);
    StartLevel(70);
    ASSERT_TRUE(RunUntilTakesInput());
  }
  // Once the board takes input again: every cell filled and resting, every counter back to 0.
  void ExpectSettledAndQuiet() {
    ASSERT_TRUE(RunUntilTakesInput());
    ExpectSettled();
    ExpectCountersZero();
    EXPECT_TRUE(gm().isTurnResultEnd);
  }
  // Frames until a piece of that kind stands on the board; its cell, or (-1, -1).
  std::pair<int, int> CellOfFirstMade(game::ChipType kind, int maxFrames = 100) {
    for (int i = 0; i < maxFrames; ++i) {
      for (game::Slot* s : board().AllSlots())
        if (game::Chip* c = s->GetChip(); c && c->chipType == kind) return {s->x, s->y};
      frames(1);
    }
    return {-1, -1};
  }
  // The play objects of the game scene, then the level started as the scene's show starts it.
  void StartLevel(int gid) {
    // A second level in one test replaces the first scene.
    if (root_) engine::destroyImmediate(root_);
    game::registerBoardComponents();
    root_ = engine::GameObject::create("Game");
    game::BoardPools::EnsurePools(root_);
    engine::GameObject* cam = engine::GameObject::create("BoardCamera", root_);
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<engine::Camera>()->setOrthographicSize(600);
    engine::GameObject::create("AnimationController", root_)->addComponent<game::AnimationController>();
    engine::GameObject::create("AnimationAssistant", root_)->addComponent<game::AnimationAssistant>();
    engine::GameObject::create("ControlAssistant", root_)->addComponent<game::ControlAssistant>();
    if (engine::GameObject* content = engine::Templates::instantiate("Board/ContentAssistant"))
      content->transform().setParent(&root_->transform(), false);
    engine::GameObject::create("GameMain", root_)->addComponent<game::GameMain>();
    engine::GameObject::create("BoardManager", root_)->addComponent<game::BoardManager>();
    frames(1);
    gm().StartProto(gid);
  }

  // The screen point of a cell's centre.
  engine::Vec2 CellPoint(int x, int y) {
    const engine::Vec3 p = engine::Camera::main()->worldToScreenPoint(board().GetSlotPosition(x, y));
    return {p.x, p.y};
  }
  // A press at the cell, a travel of `pixels` reference pixels toward (dx, dy), and a release, over
  // five frames.
  void Swipe(int x, int y, float dx, float dy, float pixels = 60) {
    const engine::Vec2 from = CellPoint(x, y);
    const float scale = game::ReferenceCanvas::Scale() * pixels / std::hypot(dx, dy);
    const engine::Vec2 to{from.x + dx * scale, from.y + dy * scale};
    testing_support::SwipeOnScreen(from, to, [this] { frames(1); });
  }
  void SwipeToward(int x, int y, game::Side side, float pixels = 60) {
    Swipe(x, y, static_cast<float>(game::Utils::SideOffsetX(side)), static_cast<float>(game::Utils::SideOffsetY(side)),
          pixels);
  }
  // A press and a release on two frames.
  void Tap(int x, int y) {
    engine::Input::injectPointerDown(CellPoint(x, y));
    frames(1);
    engine::Input::injectPointerUp(CellPoint(x, y));
    frames(1);
  }
  // Frames for `seconds` of game time (the frame rate changes between moves and idle).
  void Wait(double seconds) {
    const double until = engine::Time::timeAsDouble() + seconds - 1e-6;
    while (engine::Time::timeAsDouble() < until) frames(1);
  }
  // Frames until the board would take a move (or the level has ended); false when it never does.
  bool RunUntilTakesInput(int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (game::ControlAssistant::BoardTakesInput() || gm().isGameResult) return true;
      frames(1);
    }
    return false;
  }
  // After a win, frames until the sweet festival has spent the moves left and set off every special;
  // false when it never ends.
  bool RunUntilFestivalEnds(int maxFrames = 20000) {
    for (int i = 0; i < maxFrames && gm().IsGameWin() && !gm().outOfGame; ++i) frames(1);
    return !gm().IsGameWin() || gm().outOfGame;
  }
  // The chip kind and colour standing in a cell (-1 colour for none).
  std::pair<game::ChipType, int> At(int x, int y) {
    game::Chip* c = chip(x, y);
    return c ? std::pair{c->chipType, c->id} : std::pair{game::ChipType::None, -1};
  }

  engine::GameObject* root_ = nullptr;
};

}  // namespace level_test
