// A cell's crush: its score (unit + extra blocks x 20, times the combo), the chip's crush, and how
// hits reach blockers (the cell's own, and near hits in the order top, bottom, right, left).
#include <string>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"
#include "game/board/SimpleChip.h"
#include "game/board/SpawnStringEffect.h"

namespace {

using board_test::BoardTest;
using game::ScoreType;
using game::Side;

// A blocker that records its hits; whether near crushes reach it is set per test.
class RecordingBlocker : public game::BlockInterface {
 public:
  // Points at a list owned by the test, so several blockers can write to one log and their order
  // can be compared. With null, hits go unrecorded.
  std::vector<std::string>* log = nullptr;
  bool nearHits = true;
  // Uses slot, so slot must be set before this is called.
  void Initialize() override { slot->gravity = false; }
  // Writes the cell and the crush id as "x,y:id": a hit on (4, 5) from crush 2 is logged as
  // "4,5:2".
  void BlockCrush(int fromCrushId, int) override {
    if (log)
      log->push_back(std::to_string(slot->x) + "," + std::to_string(slot->y) + ":" + std::to_string(fromCrushId));
  }
  bool CanBeCrushedByNearSlot() const override { return nearHits; }
};

// Builds a settled full board and lets tests put recording blockers on it. A crush goes in through
// SlotCrush, and its effects are read from the score, the chip's flags and the shared list of
// hits, whose order is the order in which blockers were reached. SlotCrush returns whether a
// blocker on the cell itself took the hit, not whether a chip was crushed.
class CrushTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    InstallBoard(95, board_test::FullBoard());
    Build(95);
    RunUntilIdle();
  }
  // Adds a blocker to a settled cell by hand, outside the board's own building. The slot and the
  // blocker are linked both ways, SetBlock one way and b->slot the other, and this must be done
  // before Initialize, which switches off gravity through slot.
  RecordingBlocker* Place(int x, int y, game::IBlockType type = game::IBlockType::Crunky_HP1) {
    game::Slot* s = slot(x, y);
    // A type that shares its cell with a chip, such as ChocolateJail, keeps the candy; for the
    // default Crunky_HP1 the candy goes back to the pool first.
    if (game::Chip* c = s->GetChip(); c && !game::MapData::IsBlockTypeIncludingChip(type)) c->HideChip(false);
    auto* go = engine::GameObject::create("Blocker", s->gameObject());
    auto* b = go->addComponent<RecordingBlocker>();
    b->blockType = type;
    b->log = &hits;
    s->SetBlock(b);
    b->slot = s;
    b->Initialize();
    return b;
  }
  // One list for all blockers made by Place. Clear it between crushes, or the earlier hits stay in
  // the comparison.
  std::vector<std::string> hits;
};

TEST_F(CrushTest, ScoreIsTheUnitPlusTwentyPerExtraBlockTimesTheCombo) {
  struct Case {
    ScoreType type;
    int extra, combo;
    bool bonus;
    int expected;
  };
  // Match3 has a unit of 60, so two extra blocks at combo 3 give (60 + 2 x 20) x 3 = 300. The edge
  // rows show that combo 0 multiplies like 1, that a negative number of extra blocks takes nothing
  // off, and that None scores nothing even with extras and a combo.
  const Case cases[] = {
      {ScoreType::Match3, 0, 0, false, 60},       {ScoreType::Match3, 2, 1, false, 100},
      {ScoreType::Match3, 2, 3, false, 300},      {ScoreType::MakeItem5x1, 0, 2, false, 400},
      {ScoreType::CrushItem4x1, 1, 2, true, 140}, {ScoreType::MixItem5x1to5x1, 0, 1, false, 800},
      {ScoreType::Match3, -3, 1, false, 60},      {ScoreType::None, 5, 4, false, 0},
  };
  for (const Case& c : cases) {
    gm().ComboCount(c.combo);
    gm().isBonusTime = c.bonus;
    // The score keeps adding up over the cases, so each one is judged by its difference.
    const int before = gm().Score();
    board().SetScore(3, 3, c.type, 1, c.extra);
    EXPECT_EQ(gm().Score() - before, c.expected)
        << "type " << static_cast<int>(c.type) << " extra " << c.extra << " combo " << c.combo;
  }
}

TEST_F(CrushTest, NothingIsScoredOffTheBoardOrOnTheComputersTurnOfADuel) {
  // SetUp has already built board 95, so the world is taken down and made again before the duel
  // board is installed.
  TearDown();
  SetUp();
  // The text "0" takes cell (2, 2) off the board, which is why the first SetScore there adds
  // nothing.
  InstallBoard(96, board_test::FullBoard({{{2, 2}, "0"}}), "", game::GoalTarget::RescueVS);
  Build(96);
  board().SetScore(2, 2, ScoreType::Match3, 0, 0);
  EXPECT_EQ(gm().Score(), 0);
  gm().currentTurn = game::VSTurn::CPU;
  board().SetScore(3, 3, ScoreType::Match3, 0, 0);
  EXPECT_EQ(gm().Score(), 0);
  // The same call at the same cell now scores 60, which shows that the turn alone held it back.
  gm().currentTurn = game::VSTurn::Player;
  board().SetScore(3, 3, ScoreType::Match3, 0, 0);
  EXPECT_EQ(gm().Score(), 60);
}

TEST_F(CrushTest, ACrushScoresThenDestroysTheChipAndShowsItsNumber) {
  game::Chip* c = chip(5, 5);
  // Read before the crush, while the chip is still whole; it later picks the effect to look for.
  const int colour = c->id;
  gm().ComboCount(2);
  EXPECT_FALSE(board().SlotCrush(5, 5, true, ScoreType::Match3, true, 1, -1, Side::Null, false, -1));
  // One extra block at combo 2: (60 + 20) x 2 = 160.
  EXPECT_EQ(gm().Score(), 160);
  EXPECT_TRUE(c->destroing);
  EXPECT_TRUE(c->IsMatching());
  auto* effects = game::BoardPools::Get(game::BoardPools::kGameEffect);
  // Taken straight after the crush, before a frame can end an effect and return it to the pool.
  const std::vector<engine::GameObject*> shownEffects = effects->spawned();
  bool shown = false;
  for (engine::GameObject* go : shownEffects) {
    if (go->name() != "ScoreEffect") continue;
    shown = true;
    EXPECT_EQ(go->transform().position(), board().GetSlotPosition(5, 5));
  }
  EXPECT_TRUE(shown);
  // The colour id is used directly as the effect type, so the first values of
  // SpawnStringEffectType must stay in step with the colour ids.
  const auto crushFx = game::SpawnStringEffect::Get(static_cast<game::SpawnStringEffectType>(colour));
  EXPECT_TRUE(std::any_of(shownEffects.begin(), shownEffects.end(),
                          [&](engine::GameObject* go) { return effects->templateOf(go) == crushFx; }));
  // Seven frames are 0.14 s, just short of the hold; two more make 0.18 s, just past it.
  frames(7);
  EXPECT_EQ(chip(5, 5), c) << "a crushed candy holds its cell for 0.15 s";
  frames(2);
  EXPECT_NE(chip(5, 5), c);
  // The count of running matches must come back to zero once the chip has left.
  EXPECT_EQ(gm().matching, 0);
  RunUntilIdle();
  ExpectSettled();
}

TEST_F(CrushTest, AnInvulnerableChipIsNeitherScoredNorDestroyed) {
  game::Chip* c = chip(2, 6);
  // One second is asked for, yet a single frame on a resting board ends it, so the crush has to
  // come before any frame runs.
  c->SetMutekiTime(1);
  board().SlotCrush(2, 6, false, ScoreType::Match3, true, 0, -1, Side::Null, false, -1);
  EXPECT_EQ(gm().Score(), 0);
  EXPECT_FALSE(c->destroing);
  frames(1);
  EXPECT_FALSE(c->isMuteki) << "a quiet board ends the invulnerability";
}

TEST_F(CrushTest, NearHitsGoToTheFourNeighboursInOrderFromAnEmptyCellOnly) {
  // Laid out as top, bottom, right and left of (4, 4), with y growing upwards.
  Place(4, 5);
  Place(4, 3);
  Place(5, 4);
  Place(3, 4);
  RecordingBlocker* deaf = Place(4, 6);
  deaf->nearHits = false;
  // Near hits start only from a cell without a chip, so the candy has to go first.
  chip(4, 4)->HideChip(false);
  EXPECT_FALSE(board().SlotCrush(4, 4, true, ScoreType::Match3, true, 0, 2, Side::Null, false, -1));
  EXPECT_EQ(hits, (std::vector<std::string>{"4,5:2", "4,3:2", "5,4:2", "3,4:2"}));
  hits.clear();
  // The third argument is the radius; with false, the same cell and crush id reach no neighbour.
  board().SlotCrush(4, 4, false, ScoreType::Match3, true, 0, 2, Side::Null, false, -1);
  EXPECT_TRUE(hits.empty()) << "a blast without radius hits nothing around";
}

TEST_F(CrushTest, ABlockerOnTheCellTakesTheHitAndAJailStopsTheRadius) {
  RecordingBlocker* jail = Place(6, 6, game::IBlockType::ChocolateJail);
  // A witness above the jail: had the radius gone on, "6,7:4" would be in the list.
  Place(6, 7);
  game::Chip* held = chip(6, 6);
  ASSERT_NE(held, nullptr) << "a jail keeps its candy";
  EXPECT_TRUE(board().SlotCrush(6, 6, true, ScoreType::Match3, true, 0, 4, Side::Null, false, -1));
  // The candy is protected: its crush hits the jail instead, and so does the cell's crush.
  EXPECT_EQ(hits, (std::vector<std::string>{"6,6:4", "6,6:4"}));
  EXPECT_FALSE(held->destroing);
  jail->destroying = true;
  hits.clear();
  EXPECT_FALSE(board().SlotCrush(6, 6, true, ScoreType::Match3, false, 0, 4, Side::Null, false, -1))
      << "a blocker already leaving reports no hit";
}

TEST_F(CrushTest, AnUncrushableCellStopsEverything) {
  Place(2, 3);
  // With this flag off, the crush ends before the chip and before the near hits, so the blocker
  // above at (2, 3) hears nothing.
  slot(2, 2)->canBeCrush = false;
  game::Chip* c = chip(2, 2);
  EXPECT_FALSE(board().SlotCrush(2, 2, true, ScoreType::Match3, true, 0, -1, Side::Null, false, -1));
  EXPECT_FALSE(c->destroing);
  EXPECT_TRUE(hits.empty());
  // A near crush from next door does not reach a blocker whose cell cannot be crushed.
  slot(2, 2)->canBeCrush = true;
  slot(2, 3)->canBeCrush = false;
  // Emptied so that near hits do go out from (2, 2); the blocker's own cell is then the only thing
  // that stops them.
  chip(2, 2)->HideChip(false);
  board().SlotCrush(2, 2, true, ScoreType::Match3, true, 0, -1, Side::Null, false, -1);
  EXPECT_TRUE(hits.empty());
}

TEST_F(CrushTest, DelayedCrushWaitsItsTime) {
  game::Chip* c = chip(1, 1);
  board().DelaySlotCrush(0.2f, 1, 1, false, ScoreType::Match3, true, 0, -1, Side::Null, false, -1);
  // The delay of 0.2 s is ten frames: after eight (0.16 s) the chip is whole, after twelve (0.24
  // s) it is being destroyed.
  frames(8);
  EXPECT_FALSE(c->destroing);
  frames(4);
  EXPECT_TRUE(c->destroing);
}

TEST_F(CrushTest, APlusFiveCandyGivesFiveMovesWhenCrushed) {
  gm().MoveCount(10);
  board().AddPowerup(3, 3, game::Powerup::Plus5Move, -1);
  Crush(3, 3);
  // A plain candy, crushed as a control: the total is 10 + 5 = 15, so only the powered one adds
  // moves.
  Crush(4, 3);
  EXPECT_EQ(gm().MoveCount(), 15);
}

}  // namespace
