// Power-ups on a cell: the kind decides first whether a piece is made, and only then does the old
// chip go; the chameleon and the plus-five candy; the random pick that stops when no candidate is left.
#include "engine/pool/ObjectPool.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"
#include "game/board/SimpleChip.h"

namespace {

using board_test::BoardTest;
using game::Powerup;

// Each test overwrites one cell of a settled full board through AddPowerup and checks what the
// cell holds afterwards. The fixture builds board 97 and runs it until idle, so no falling chip
// can disturb the cell under test. AddPowerup returns the chip that now stands in the cell, and a
// displaced chip shows up as no longer spawned in the blocks pool. The coloured tests read the old
// chip's id before the call, since that chip is back in the pool afterwards.
class PowerupTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    InstallBoard(97, board_test::FullBoard());
    Build(97);
    RunUntilIdle();
  }
  bool Spawned(game::Chip* c) { return game::BoardPools::Get(game::BoardPools::kBlocks)->isSpawned(c->gameObject()); }
};

TEST_F(PowerupTest, KindsThatMakeNoPieceLeaveTheOldChipInPlace) {
  for (Powerup kind : {Powerup::None, Powerup::CrossBomb, Powerup::ColorDiagonalRBomb, Powerup::ColorDiagonalLBomb}) {
    SCOPED_TRACE(static_cast<int>(kind));
    game::Chip* old = chip(2, 2);
    // The return value is the chip the cell holds after the call, so a kind that makes no piece
    // hands back the old one.
    EXPECT_EQ(board().AddPowerup(2, 2, kind, -1), old);
    EXPECT_EQ(chip(2, 2), old);
    EXPECT_TRUE(Spawned(old));
    EXPECT_FALSE(old->destroing);
  }
  // Column -1 is off the board, so there is no chip to hand back and the result is null even for a
  // kind that makes a piece.
  EXPECT_EQ(board().AddPowerup(-1, 2, Powerup::Plus5Move, 0), nullptr);
}

TEST_F(PowerupTest, APlusFiveCandyTakesTheCellAndTheOldColour) {
  game::Chip* old = chip(3, 5);
  const int colour = old->id;
  auto* made = dynamic_cast<game::SimpleChip*>(board().AddPowerup(3, 5, Powerup::Plus5Move, -1));
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, old);
  EXPECT_EQ(chip(3, 5), made);
  EXPECT_TRUE(made->increaseMoveCount);
  EXPECT_EQ(made->id, colour);
  EXPECT_EQ(made->gameObject()->name(), "PMChip_" + board().chipTypes[static_cast<size_t>(colour)]);
  EXPECT_FALSE(Spawned(old)) << "the old chip went back to the pool";
  RunUntilIdle();
  ExpectSettled();
  ExpectCountersZero();
}

TEST_F(PowerupTest, ACandyChipTakesTheCellSoLevelsAndGeneratorsCanPlaceOne) {
  game::Chip* old = chip(3, 5);
  game::Chip* made = board().AddPowerup(3, 5, Powerup::CandyChip, -1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->chipType, game::ChipType::CandyChip);
  EXPECT_EQ(chip(3, 5), made);
  EXPECT_FALSE(Spawned(old)) << "the old chip went back to the pool";
  RunUntilIdle();
  ExpectSettled();
  ExpectCountersZero();
}

TEST_F(PowerupTest, AChameleonCarriesItsIdleEffectUntilItGoesBackToThePool) {
  auto* made = dynamic_cast<game::SimpleChip*>(board().AddPowerup(6, 2, Powerup::Chameleon, 4));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->subType, game::SimpleChipSubType::Chameleon);
  EXPECT_EQ(made->id, 4);
  ASSERT_TRUE(made->ObjChameleonIdle);
  EXPECT_EQ(made->ObjChameleonIdle->transform().parent(), &made->transform());
  // The raw pointer is taken first because HideChip clears the chip's own reference, and the pool
  // still has to be asked about the effect.
  engine::GameObject* idle = made->ObjChameleonIdle.get();
  made->HideChip(false);
  EXPECT_FALSE(game::BoardPools::Get(game::BoardPools::kGameEffect)->isSpawned(idle));
  EXPECT_EQ(made->subType, game::SimpleChipSubType::None);
  EXPECT_FALSE(made->ObjChameleonIdle);
}

TEST_F(PowerupTest, AChameleonChangesToAnotherDropColour) {
  auto* made = dynamic_cast<game::SimpleChip*>(board().AddPowerup(6, 2, Powerup::Chameleon, 2));
  ASSERT_NE(made, nullptr);
  RunUntilIdle();
  made->DoDynamic();
  EXPECT_EQ(gm().chameleonColorChanged, 1);
  frames(35);
  // The change puts a different chip object in the cell, so the cell is read again instead of
  // going on with the old pointer.
  auto* now = dynamic_cast<game::SimpleChip*>(chip(6, 2));
  ASSERT_NE(now, nullptr);
  EXPECT_NE(now, made);
  EXPECT_EQ(now->subType, game::SimpleChipSubType::Chameleon);
  EXPECT_NE(now->id, 2);
  EXPECT_LE(now->id, 3);
}

TEST_F(PowerupTest, ARandomLineBombIsOneOfThreeOutcomes) {
  int horizontal = 0, vertical = 0, none = 0;
  for (int i = 0; i < 30; ++i) {
    game::Chip* old = chip(4, 4);
    const int colour = old->id;
    game::Chip* made = board().AddPowerup(4, 4, Powerup::ColorRandomLineBomb, -1);
    EXPECT_EQ(chip(4, 4), made);
    // Getting the old chip back is the third outcome, where the draw made no bomb. The cell is
    // unchanged, so the next draw can start without the reset below.
    if (made == old) {
      ++none;
      continue;
    }
    EXPECT_EQ(made->id, colour) << "a line bomb in the old candy's colour";
    EXPECT_FALSE(Spawned(old));
    horizontal += made->chipType == game::ChipType::HBomb;
    vertical += made->chipType == game::ChipType::VBomb;
    // Back to a plain candy for the next draw.
    board().AddPowerup(4, 4, Powerup::Chameleon, colour);
  }
  EXPECT_GT(horizontal, 0);
  EXPECT_GT(vertical, 0);
  EXPECT_GT(none, 0);
  // A made chip that is neither kind of line bomb adds to no counter, so the total would fall
  // below 30.
  EXPECT_EQ(horizontal + vertical + none, 30);
}

TEST_F(PowerupTest, ARandomPowerupSkipsCandiesOnTheirWayOutAndStopsWhenNoneIsLeft) {
  // Flagging the chips without crushing them keeps the cells occupied while leaving the random
  // pick no candidate.
  for (game::Slot* s : board().AllSlots())
    if (game::Chip* c = s->GetChip()) c->destroing = true;
  board().AddPowerup(Powerup::Plus5Move);  // every candidate is leaving: nothing, and no endless draw
  for (game::Slot* s : board().AllSlots())
    EXPECT_FALSE(dynamic_cast<game::SimpleChip*>(s->GetChip())->increaseMoveCount);
  // With one candidate left the random pick has a single possible result, so the test can name the
  // cell.
  chip(7, 7)->destroing = false;
  board().AddPowerup(Powerup::Plus5Move);
  EXPECT_TRUE(dynamic_cast<game::SimpleChip*>(chip(7, 7))->increaseMoveCount);
}

// This uses BoardTest directly, so board 97 is not built first. The power-up comes from the board
// data edited in the callback, with no call to AddPowerup here.
TEST_F(BoardTest, TheBoardsPowerUpGridIsAppliedWhenItIsBuilt) {
  InstallBoard(98, board_test::FullBoard());
  Build(98, [](game::MapBoardData& b) { b.powerUps[5][5] = static_cast<int>(Powerup::Plus5Move); });
  auto* c = dynamic_cast<game::SimpleChip*>(chip(5, 5));
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->increaseMoveCount);
}

}  // namespace
