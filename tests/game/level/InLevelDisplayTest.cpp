/*
 * Starts levels through the scene fixture and checks what the in-level display shows and keeps:
 * goal counters, score and stars, the move count, moves in flight, goal sparkles, the board mask
 * and the surprise draw. A test calls a display() method or changes the board, lets time run with
 * seconds(), frames() or runUntil(), then reads the widgets in layout() and the state in gm(). The
 * waits are chosen around the length of the animation under test, so a changed duration in the
 * display needs the matching waits changed too.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelSceneFixture.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/cash/services/RedPacketData.h"
#include "game/gamedata/MapData.h"
#include "game/level/Booster.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/InGameUICollectBlock.h"

using namespace game;

namespace {

class InLevelDisplay : public level_test::LevelSceneFixture {
 protected:
  // The type has to be a goal of the started level, since the pointer found for it is handed on as
  // a reference.
  InGameUICollectBlock& counter(CollectBlockType type) {
    InGameUICollectBlock* c = layout().CollectObject(type);
    EXPECT_NE(c, nullptr);
    return *c;
  }
  float moveTextScale() { return layout().TextMoveCount->transform().localScale().x; }
  // Sparkles of the goal panel out of the effect pool now.
  int sparkles() {
    // A sparkle is counted while it hangs under a goal's icon, so one given back to the pool drops
    // out of the sum. The sum runs over all goals: one on orange and one on green make 2.
    int n = 0;
    for (auto& [type, c] : layout().dicCollectObjs)
      for (size_t i = 0; i < c->ImageTarget->gameObject()->childCount(); ++i) ++n;
    return n;
  }
};

// A placeholder is a sprite too, so a null check alone would let a missing picture through.
bool Painted(const std::shared_ptr<engine::Sprite>& s) { return s && !s->isPlaceholder(); }

}  // namespace

TEST_F(InLevelDisplay, ShowsTheLevelItsMovesAndOneCounterPerGoalAroundTheBoard) {
  startLevel(8);  // goals: 2 bombs, 3 vertical line bombs, 25 orange; 25 moves
  EXPECT_EQ(layout().TextLevel->text(), "Lv. 8");
  EXPECT_EQ(layout().TextMoveCount->text(), "25");
  EXPECT_EQ(display()->textMove->text(), "Moves");
  EXPECT_EQ(display()->textMission->text(), "Goal");
  const struct {
    CollectBlockType type;
    const char* count;
  } goals[] = {{CollectBlockType::MakeSimpleBomb, "2"}, {CollectBlockType::MakeVBomb, "3"}, {CollectBlockType::NormalOrange, "25"}};
  // The loop below proves that the three expected counters exist; the size proves that there is no
  // fourth.
  EXPECT_EQ(layout().dicCollectObjs.size(), 3u);
  for (const auto& g : goals) {
    SCOPED_TRACE(static_cast<int>(g.type));
    EXPECT_EQ(counter(g.type).TextTargetCount->text(), g.count);
    EXPECT_TRUE(Painted(counter(g.type).ImageTarget->sprite()));
    EXPECT_FALSE(counter(g.type).ObjCheck->activeSelf());
  }
  ASSERT_EQ(layout().boosterUI.size(), 5u);
  for (Booster* b : layout().boosterUI) {
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(Painted(b->itemImage->sprite())) << static_cast<int>(b->boosterType);
  }
  // The board stands in the middle of the window between the top info block and the booster row
  // (once the display has slid in and shrunk to its size).
  seconds(1);
  // The board is seen by the main camera and the anchors by the UI camera, so their world
  // positions can't be compared directly. Each is projected through its own camera, and the
  // comparison is made in screen pixels.
  engine::Camera* main = engine::Camera::main();
  engine::Camera* ui = gm().UIGameCamera.get();
  auto screenY = [&](engine::Transform* t, engine::Camera* cam) { return cam->worldToScreenPoint(t->position()).y; };
  const float top = screenY(layout().AnchorBoardPositionTop, ui);
  const float bottom = screenY(layout().AnchorBoardPositionBottom, ui);
  const engine::Vec3 board = main->worldToScreenPoint(BoardManager::main->slotGroup->transform().position());
  EXPECT_NEAR(board.y, (top + bottom) / 2, 1.0f);
  EXPECT_NEAR(board.x, 320, 1.0f);
  EXPECT_EQ(popups().CurrentPopupType, PopupType::PopupGameMessageStart);
  EXPECT_NE(BoardPools::Get(BoardPools::kGamePlaying), nullptr) << "the level scene's own pool";
}

// The panel makes a goal's counter only when the goal's icon exists: without it the goal shows as an
// empty box reading 0 and never counts down.
TEST_F(InLevelDisplay, EveryGoalOfEveryShippedLevelHasItsIcon) {
  startLevel(1);
  // Without a lower bound on the level count, an empty table would let the loop below pass without
  // checking a single goal.
  ASSERT_GE(MapData::LevelCount(), 75);
  // Entries with no block type or a count of 0 ask for nothing, so they need no icon.
  for (const auto& [gid, header] : MapData::dicServerGameData)
    for (const MapDataCollectBlock& goal : MapData(gid).collectBlocks)
      if (!goal.blockType.empty() && goal.count > 0)
        EXPECT_TRUE(Painted(CPanelGameUI::LoadCollectIcon(goal.blockType))) << "level " << gid << " goal " << goal.blockType;
}

TEST_F(InLevelDisplay, ScoreCountsUpInAQuarterSecondAndAChangeRestartsFromTheShownScore) {
  startLevel(1);
  display()->SetTargetScore(1000);
  // 0.1 s falls inside the quarter-second count-up, so the shown score has to lie strictly between
  // 0 and 1000. The exact value is left open, as it depends on the frames.
  seconds(0.1);
  const int shown = display()->currentScore();
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 1000);
  display()->SetTargetScore(2000);
  EXPECT_EQ(display()->oldScore, shown) << "the next count-up starts where the shown score is";
  // One frame after the new target the score may not have dropped: a count-up restarted from 0
  // would show here.
  frames(1);
  EXPECT_GE(display()->currentScore(), shown);
  // Slightly more than the quarter second, counted from the second target, so a change of target
  // gets a full count-up of its own.
  seconds(0.26);
  EXPECT_EQ(display()->currentScore(), 2000);
  EXPECT_EQ(layout().TextScore->text(), "2,000");
}

TEST_F(InLevelDisplay, StarsAreEarnedOneByOneAsTheShownScorePassesEachThreshold) {
  startLevel(1);
  const auto& stars = MapData::main->scorePoint;
  // The target equals the second threshold exactly, so reaching a threshold is enough to earn its
  // star.
  display()->SetTargetScore(stars[1]);
  // Stars follow the shown score and not the target, so the 0.25 s count-up has to finish before
  // they are read.
  seconds(0.3);
  EXPECT_EQ(gm().StarPoint, 2);
  EXPECT_TRUE(layout().FullStarEffects[0]->activeSelf());
  EXPECT_TRUE(layout().FullStarEffects[1]->activeSelf());
  EXPECT_FALSE(layout().FullStarEffects[2]->activeSelf());
  // The third gauge starts at the second threshold rather than at 0, so its empty value is
  // stars[1].
  EXPECT_FLOAT_EQ(layout().starGauges[2]->value(), static_cast<float>(stars[1])) << "the last gauge is still empty";
  display()->SetTargetScore(stars[2]);
  seconds(0.3);
  EXPECT_EQ(gm().StarPoint, 3);
}

TEST_F(InLevelDisplay, MovesPulseAtFiveOrFewerButNeverInBonusTime) {
  startLevel(1);
  // 6 and 5 stand on either side of the limit, 0 shows that the pulse has no lower end, and 3 in
  // bonus time shows that the flag wins over a low count.
  const struct {
    int moves;
    bool bonus;
    bool pulses;
  } cases[] = {{6, false, false}, {5, false, true}, {1, false, true}, {0, false, true}, {3, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves);
    // The flag is in place before the count changes, so both the call and the frames after it see
    // the same mode.
    gm().isBonusTime = c.bonus;
    display()->SetMoveCount(c.moves);
    EXPECT_EQ(layout().TextMoveCount->text(), std::to_string(c.moves));
    // The pulse is caught near its height at 0.2 s and must be over at 0.45 s. Waiting for its end
    // also lets the next case start from scale 1.
    seconds(0.2);
    EXPECT_EQ(moveTextScale() > 1.5f, c.pulses);
    seconds(0.25);
    EXPECT_FLOAT_EQ(moveTextScale(), 1.0f) << "back to its size";
  }
}

TEST_F(InLevelDisplay, AGoalCounterCountsDownChecksAtZeroAndSparklesAtMostOncePerTenthOfASecond) {
  startLevel(2);  // 28 orange, 28 green
  InGameUICollectBlock& orange = counter(CollectBlockType::NormalOrange);
  // No frame runs between the two updates: the number follows the last one, while only the first
  // makes a sparkle.
  display()->UpdateCollect(CollectBlockType::NormalOrange, 27);
  display()->UpdateCollect(CollectBlockType::NormalOrange, 26);
  EXPECT_EQ(orange.TextTargetCount->text(), "26");
  EXPECT_EQ(sparkles(), 1) << "two updates in one tenth of a second";
  // 0.12 s is past the tenth-of-a-second limit but short enough for the first sparkle to be still
  // out, hence 2 after the next update.
  seconds(0.12);
  display()->UpdateCollect(CollectBlockType::NormalGreen, 27);
  EXPECT_EQ(sparkles(), 2);
  display()->UpdateCollect(CollectBlockType::NormalOrange, -3);
  EXPECT_TRUE(orange.ObjCheck->activeSelf()) << "a count below 0 shows as done";
  EXPECT_FALSE(counter(CollectBlockType::NormalGreen).ObjCheck->activeSelf());
  display()->UpdateCollect(CollectBlockType::NormalPurple, 0);  // not a goal of the level: nothing
  seconds(1);
  EXPECT_EQ(sparkles(), 0) << "the sparkles go back to their pool";
}

TEST_F(InLevelDisplay, ARoadLevelShowsItsRoadAsAGoalCheckedWhileTheMilkReachesTheExit) {
  startLevel(45);  // a road over two boards, rock candy on row 4 of the first
  InGameUICollectBlock& road = counter(CollectBlockType::BrisellaConnect);
  EXPECT_TRUE(Painted(road.ImageTarget->sprite()));
  EXPECT_FALSE(road.TextTargetCount->gameObject()->activeSelf()) << "a road has no number";
  EXPECT_FALSE(road.ObjCheck->activeSelf());
  seconds(2);
  // Clears the whole of row 4, all nine columns, directly on the slots, so the road can be joined
  // without playing a move.
  for (int x = 0; x < 9; ++x) BoardManager::main->GetSlot(x, 4)->RockCandyRemove();
  ASSERT_TRUE(runUntil([&] { return gm().isConnectedOnlyBrisella; }, 1200));
  EXPECT_TRUE(road.ObjCheck->activeSelf());
  // Both conditions are needed: the check mark is read only when the second board (index 1) is
  // current and the connection made on the first has been cleared.
  ASSERT_TRUE(runUntil([&] { return BoardManager::main->CurrentMapIndex == 1 && !gm().isConnectedBrisella; }, 1200));
  EXPECT_FALSE(road.ObjCheck->activeSelf()) << "the next board's road is still to be made";
}

TEST_F(InLevelDisplay, BoughtMovesAreCreditedWhenTheyLandAndHoldTheLevelWhileInTheAir) {
  startLevel(1);
  // Three bought moves are too few to continue the level, and the two cases of five differ only in
  // where the moves come from.
  const struct {
    int moves;
    bool dug;  // five moves a digging board's question block gave, not bought
    bool continues;
  } buys[] = {{3, false, false}, {5, false, true}, {5, true, false}};
  for (const auto& buy : buys) {
    SCOPED_TRACE(testing::Message() << buy.moves << (buy.dug ? " dug" : ""));
    // As after running out of moves: the level waits for the continue.
    gm().waitContinue = true;
    // Both flags are raised again for each case, because five bought moves clear them.
    gm().isGameResult = true;
    // Read anew in each round, since the credits add up: the second case starts 3 moves higher
    // than the first, the third 8 higher.
    const int before = gm().moveCount;
    if (buy.dug)
      display()->ThrowPurchasedItemEffectForDigging(SpawnStringEffectType::SuccessBuyMove, buy.moves, {0, 0, 0});
    else
      display()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, buy.moves);
    // The count of throws in the air is what marks moves as under way; it must be back at 0 after
    // the landing.
    EXPECT_EQ(gm().throwingMoveEffectCount, 1);
    EXPECT_FALSE(gm().CanIWait());
    // The checks at 1.9 s and 2.1 s bracket the landing: nothing may be credited at the first,
    // everything must be at the second.
    seconds(1.9);
    EXPECT_EQ(gm().moveCount, before) << "still flying";
    seconds(0.2);
    EXPECT_EQ(gm().moveCount, before + buy.moves);
    EXPECT_EQ(layout().TextMoveCount->text(), std::to_string(before + buy.moves));
    EXPECT_EQ(gm().throwingMoveEffectCount, 0);
    EXPECT_EQ(gm().waitContinue, !buy.continues) << "five bought moves continue the level";
    EXPECT_EQ(gm().isGameResult, !buy.continues) << "moves found on the board decide nothing";
  }
}

TEST_F(InLevelDisplay, AFlyInWithoutItsEffectCreditsAtOnceAndLeavesTheCountersAsTheyWere) {
  startLevel(1);
  const int before = gm().moveCount;
  // With a factory that makes nothing, the pool has no effect to fly. The pool is fetched after
  // startLevel, and the factory set before the throw.
  BoardPools::Get(BoardPools::kGameEffect)->setFactory([](const std::string&, engine::GameObject*) { return nullptr; });
  display()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, 5);
  // No time passes between the throw and these checks, so the credit has to happen within the
  // call. A throw count left above 0 would look like moves still in the air.
  EXPECT_EQ(gm().moveCount, before + 5);
  EXPECT_EQ(gm().throwingMoveEffectCount, 0);
}

TEST_F(InLevelDisplay, TurningTheDisplayGivesTheGoalSparklesBackAndPlacesTheBoardAgain) {
  startLevel(2);
  seconds(1);
  display()->UpdateCollect(CollectBlockType::NormalOrange, 20);
  ASSERT_EQ(sparkles(), 1);
  // The board is pushed out of place first; otherwise the position check at the end would pass
  // even if nothing placed it again.
  BoardManager::main->slotGroup->transform().setPosition({0, 300, 0});
  // The orientation flag and the sparkles are checked before a frame has run, so the routine must
  // deal with them in its first step. Placing the board is given one frame more.
  display()->startRoutine(display()->waitChangedOrientation(false));
  EXPECT_FALSE(display()->IsOrientationPortrait);
  EXPECT_EQ(sparkles(), 0);
  frames(1);
  const engine::Vec3 board = BoardManager::main->slotGroup->transform().position();
  EXPECT_NEAR(board.y, display()->GetBoardPosition().y, 0.01f) << "back in the board window";
}

TEST_F(InLevelDisplay, TheBoardMaskHidesEverythingOutsideTheBoardWindowUntilItIsSwitchedOff) {
  startLevel(1);
  seconds(1);
  using Masking = CPanelGameUI::GameCameraMaskingType;
  display()->EnableGameCameraMasking(Masking::Brisella);
  ASSERT_TRUE(display()->ObjBGMask->activeSelf());
  const auto& sprite = display()->ImageBGMask->sprite();
  ASSERT_NE(sprite, nullptr);
  const engine::Texture& mask = *sprite->texture();
  // The mask is as large as the 640 by 1136 screen, so a screen row can be used directly as a
  // pixel row of the texture.
  EXPECT_EQ(mask.width(), 640);
  EXPECT_EQ(mask.height(), 1136);
  engine::Camera* ui = gm().UIGameCamera.get();
  const int top = static_cast<int>(ui->worldToScreenPoint(layout().AnchorBoardPositionTop->position()).y);
  const int bottom = static_cast<int>(ui->worldToScreenPoint(layout().AnchorBoardPositionBottom->position()).y);
  // Alpha 1 covers and 0 lets the board show; y grows upward. Each edge is probed two pixels to
  // either side, which absorbs the cut to whole pixels: with the top edge at 900, row 902 is
  // covered and row 898 is clear.
  const struct {
    int y;
    float alpha;
  } rows[] = {{top + 2, 1}, {top - 2, 0}, {(top + bottom) / 2, 0}, {bottom + 2, 0}, {bottom - 2, 1}};
  for (const auto& r : rows) EXPECT_EQ(mask.getPixel(320, r.y).a, r.alpha) << "row " << r.y;
  display()->EnableGameCameraMasking(Masking::Digging);
  EXPECT_EQ(display()->ImageBGMask->sprite(), sprite) << "a mask once made is kept";
  display()->DisableGameCameraMasking();
  EXPECT_FALSE(display()->ObjBGMask->activeSelf());
}

TEST_F(InLevelDisplay, TheSurpriseCheckDrawsFromTheBiggestGainDownAndStopsAtTheFirstThatPasses) {
  startLevel(1);
  auto* cash = engine::GameObject::create("Cash")->addComponent<RedPacketData>();
  cash->taskLisk.push_back({});
  cash->taskLisk.back().taskId = 52003;
  cash->taskLisk.back().status = 1;  // already taken: the view never opens, the walk still stops
  // How many random draws a move's check made, seen from where the seeded sequence goes on.
  auto drawsOf = [&](int gain) {
    // With stepScore at 0 and the score at the gain, the move's gain is exactly the number passed
    // in.
    display()->stepScore = 0;
    display()->currentScore(gain);
    engine::Random::seed(7);
    display()->StepEnd();
    const float next = engine::Random::range(0.0f, 1.0f);
    engine::Random::seed(7);
    // The value drawn after StepEnd is looked up in the same sequence from its start. After one
    // draw in StepEnd it is the second value, found at n = 1. Up to three draws can be told this
    // way; more give -1.
    for (int n = 0; n < 4; ++n)
      if (engine::Random::range(0.0f, 1.0f) == next) return n;
    return -1;
  };
  EXPECT_EQ(drawsOf(500), 0) << "an empty table draws nothing";
  // With a probability of 1 a draw can't fail, so the gain alone decides which entry passes. A
  // gain of 60 still costs a draw for 100 before 50 passes, which makes 2.
  cash->scoreProbability = {{50, 1.0f}, {100, 1.0f}};
  EXPECT_EQ(drawsOf(120), 1) << "the biggest gain passes first";
  EXPECT_EQ(drawsOf(60), 2) << "100 is out of reach, 50 passes";
  EXPECT_EQ(drawsOf(10), 2) << "none passes: every entry is drawn for";
  EXPECT_EQ(display()->stepScore, 10) << "the next move's gain counts from here";
}

TEST_F(InLevelDisplay, TheOptionButtonOpensTheSettingsOverTheLevel) {
  startLevel(4);
  seconds(1.5);  // the goal message's slide, and the option button's slide in
  popups().CloseAllPopup(false);
  engine::Camera* ui = gm().UIGameCamera.get();
  // The tap goes to where the button is seen on screen, not to its handler, so a button that is
  // covered or out of place fails the test.
  const engine::Vec3 button = ui->worldToScreenPoint(display()->ObjOptionButton->transform().position());
  tap({button.x, button.y});
  EXPECT_EQ(popups().CurrentPopupType, PopupType::PopupSetting);
}
