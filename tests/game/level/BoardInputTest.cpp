// The board input on a seeded level: how far a press must travel to swap, which side a diagonal
// swipe tries, the two-tap swap and its time window, the gate that refuses input, and a drag off the
// board.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/Popup.h"
#include "game/foundation/PopupManager.h"
#include "game/level/LevelPlayTestSupport.h"

namespace {

using game::Side;
using level_test::LevelPlayTest;

// A swap that matches costs one move and a refused one costs none, so these tests read moveCount
// before and after the gesture, and compare chip pointers to see which piece sits where.
class BoardInputTest : public LevelPlayTest {
 protected:
  // Row 3: blue blue . and a blue above the gap: (3, 3) swapped with its top neighbour matches three.
  void PlayWithOneMatchUp() { PlayPattern({{{1, 3}, "N5"}, {{2, 3}, "N5"}, {{3, 4}, "N5"}}); }
  // Reads the static on each call, so the result follows the current level; a level must be
  // running, as the pointer is dereferenced unchecked.
  game::ControlAssistant& input() { return *game::ControlAssistant::main; }
};

// In pixels of the reference canvas, whatever the window's size.
TEST_F(BoardInputTest, TwentyNinePixelsAreATapAndThirtyASwap) {
  struct Case {
    int width, height;
    float pixels;
    bool swaps;
  };
  // The same two distances run in a window half the size and in one twice as wide, so a threshold
  // counted in window pixels would fail here: 30 canvas pixels at 320x568 are only 15 on screen.
  const Case cases[] = {{640, 1136, 29, false}, {640, 1136, 30, true}, {320, 568, 29, false},
                        {320, 568, 30, true},   {1280, 1136, 29, false}, {1280, 1136, 30, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.pixels) + " px");
    ASSERT_TRUE(engine->renderer().setOffscreenSize(c.width, c.height));
    PlayWithOneMatchUp();
    const int moves = gm().moveCount;
    // Kept before the swipe, because a swap moves this chip to another cell and chip(3, 3) would
    // then return its neighbour.
    game::Chip* pressed = chip(3, 3);
    SwipeToward(3, 3, Side::Top, c.pixels);
    if (!c.swaps) EXPECT_TRUE(pressed->isPlayingClickAnimation) << "the chip's tap reaction plays";
    ExpectSettledAndQuiet();
    EXPECT_EQ(gm().moveCount, c.swaps ? moves - 1 : moves);
  }
}

TEST_F(BoardInputTest, ASwipeAtFortyFiveDegreesTriesTopFirst) {
  // Only the top swap matches: had the right one gone first, it would go back and use no move.
  PlayWithOneMatchUp();
  const int moves = gm().moveCount;
  game::Chip* right = chip(4, 3);
  Swipe(3, 3, 1, 1);
  ExpectSettledAndQuiet();
  EXPECT_EQ(gm().moveCount, moves - 1);
  EXPECT_EQ(chip(4, 3), right) << "the right swap was refused while the top one ran";
}

TEST_F(BoardInputTest, TwoTapsOnNeighboursSwapWithinASecond) {
  struct Case {
    double apart;
    bool swaps;
  };
  for (const Case c : {Case{0.9, true}, Case{1.1, false}}) {
    SCOPED_TRACE(c.apart);
    PlayWithOneMatchUp();
    const int moves = gm().moveCount;
    Tap(3, 3);
    // The wait is 0.02 s short of the named gap, 0.88 s for 0.9 and 1.08 s for 1.1, which leaves
    // room for the taps themselves and keeps both cases clear of the one-second limit.
    Wait(c.apart - 0.02);
    game::Chip* second = chip(3, 4);
    Tap(3, 4);
    // A tap that comes too late replaces the old selection instead of completing a swap, so the
    // pressed chip is the second one.
    if (!c.swaps) EXPECT_EQ(input().pressedChip.get(), second) << "the second chip is merely selected";
    ExpectSettledAndQuiet();
    EXPECT_EQ(gm().moveCount, c.swaps ? moves - 1 : moves);
  }
}

TEST_F(BoardInputTest, ASwipeTheGateRefusesDoesNothing) {
  struct Case {
    const char* when;
    std::function<void(game::GameMain&)> close;
  };
  const Case cases[] = {
      {"a popup is open",
       [](game::GameMain&) {
         auto* go = engine::GameObject::create("Popup");
         game::PopupManager::Instance()->CurrentPopup = go->addComponent<game::Popup>();
       }},
      {"a cash view is open",
       [](game::GameMain&) {
         auto* views = engine::GameObject::create("Views")->addComponent<game::ViewContoller>();
         game::ViewContoller::_instance = views;
         views->views.emplace_back(engine::GameObject::create("View"));
       }},
      {"input is paused", [](game::GameMain& gm) { gm.PauseControl = true; }},
      {"the first jelly has not landed", [](game::GameMain&) { game::Slot::isFirstJellyComplete = false; }},
      {"no move is left", [](game::GameMain& gm) { gm.moveCount = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    PlayWithOneMatchUp();
    // The gate closes on a finished board where the swipe would match, and before the counts are
    // read: the last case sets moveCount to 0, so an earlier baseline would differ without any
    // swap.
    c.close(gm());
    const int events = gm().eventCount, moves = gm().moveCount;
    game::Chip* below = chip(3, 3);
    SwipeToward(3, 3, Side::Top);
    frames(20);
    EXPECT_EQ(gm().eventCount, events) << "not even a tap";
    EXPECT_EQ(gm().moveCount, moves);
    EXPECT_EQ(chip(3, 3), below);
    EXPECT_EQ(input().pressedChip.get(), nullptr) << "the selection is dropped";
    // The popup, the view and the jelly flag are reached through statics, so they are put back by
    // hand or the next case would start with its gate already closed.
    if (game::PopupManager* popups = game::PopupManager::InstanceOrNull()) popups->CurrentPopup.reset();
    game::ViewContoller::_instance.reset();
    game::Slot::isFirstJellyComplete = true;
  }
}

TEST_F(BoardInputTest, DraggingAChipOffTheBoardShakesItAndDropsIt) {
  PlayWithOneMatchUp();
  game::Chip* held = chip(8, 3);
  const engine::Vec2 at = CellPoint(8, 3);
  engine::Input::injectPointerDown(at);
  // Down, move and up each get a frame of their own, so the input code sees three separate states
  // of the pointer.
  frames(1);
  ASSERT_EQ(input().pressedChip.get(), held);
  engine::Input::injectPointerMove({at.x + 300, at.y});
  frames(1);
  // Checked while the pointer is still down: the move past the edge, not the release, starts the
  // shake and drops the selection.
  EXPECT_TRUE(engine::Tweens::isTweening(held->gameObject())) << "the refusal shake";
  EXPECT_EQ(input().pressedChip.get(), nullptr);
  engine::Input::injectPointerUp({at.x + 300, at.y});
  frames(1);
  ExpectSettledAndQuiet();
  EXPECT_EQ(chip(8, 3), held);
}

}  // namespace
