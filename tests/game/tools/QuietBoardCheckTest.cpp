// The bot's check of a quiet board: a settled board passes, and each way the board contract can break
// (a busy counter left up, a cell without its chip, a chip off its slot, a chip the board data does not
// know) is named; a cell that nothing can feed may stand empty.
#include <gtest/gtest.h>

#include "game/board/BoardTestSupport.h"
#include "game/tools/LevelProbe.h"

namespace {

using game::LevelProbe;

class QuietBoardCheckTest : public board_test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    InstallBoard(1, board_test::FullBoard());
    Build(1);
    RunUntilIdle();
    ASSERT_EQ(LevelProbe::QuietBoardFault(), "");
  }
};

TEST_F(QuietBoardCheckTest, ABusyCounterLeftUpIsNamed) {
  gm().throwingCollectItemCount = 2;
  EXPECT_EQ(LevelProbe::QuietBoardFault(), "throwingCollectItemCount is 2");
  gm().throwingCollectItemCount = 0;
  gm().gravity = -1;
  EXPECT_EQ(LevelProbe::QuietBoardFault(), "gravity is -1") << "a counter below 0 is as wrong";
  gm().gravity = 0;
}

TEST_F(QuietBoardCheckTest, ACellWithoutItsChipAtRestIsNamed) {
  game::Chip* c = chip(3, 4);
  ASSERT_NE(c, nullptr);
  c->transform().setPosition(c->transform().position() + engine::Vec3{0, 30, 0});
  EXPECT_EQ(LevelProbe::QuietBoardFault(), "the chip of cell (3, 4) is not resting on its slot");
  c->transform().setPosition(slot(3, 4)->transform().position());
  const int other = c->id == 0 ? 1 : 0;
  board().boardData->chips[3][4] = other;
  EXPECT_EQ(LevelProbe::QuietBoardFault(), "the board data of cell (3, 4) holds colour " + std::to_string(other) +
                                               ", its chip (kind 1) colour " + std::to_string(c->id));
  board().boardData->chips[3][4] = c->id;
  slot(3, 4)->slotForChip->chip = nullptr;
  EXPECT_EQ(LevelProbe::QuietBoardFault(), "cell (3, 4) holds no chip");
  slot(3, 4)->slotForChip->chip = c;
  EXPECT_EQ(LevelProbe::QuietBoardFault(), "");
}

using SealedCellTest = board_test::BoardTest;

TEST_F(SealedCellTest, ACellNothingCanFeedMayStandEmpty) {
  // Dirt over (2..4, 1) seals (3, 0) in: once its candy is gone, no fall or slide can reach it.
  InstallBoard(2, board_test::FullBoard({{{2, 1}, "O8.N3"}, {{3, 1}, "O8.N3"}, {{4, 1}, "O8.N3"}}));
  Build(2);
  RunUntilIdle();
  Crush(3, 0);
  RunUntilIdle();
  ASSERT_EQ(chip(3, 0), nullptr);
  EXPECT_EQ(LevelProbe::QuietBoardFault(), "");
}

}  // namespace
