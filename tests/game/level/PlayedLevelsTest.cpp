// The shipped levels played move by move through the real input, each move the hint's choice: once
// the board takes input again and the collected pieces have landed, every busy counter is back to 0
// and every cell that can be fed holds a chip resting on its slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/gamedata/MapData.h"
#include "game/level/LevelPlayTestSupport.h"
#include "game/level/LevelTables.h"

namespace {

using level_test::LevelPlayTest;

// Moves per level: enough to run cascades and specials on every board, few enough to run fast.
constexpr int kMoves = 6;

class PlayedLevelsTest : public LevelPlayTest {
 protected:
  // The side from the first cell of a move toward the second.
  static game::Side SideOf(const game::GameMain::Move& m) { return m.toX != m.fromX ? game::Side::Right : game::Side::Top; }
};

TEST_F(PlayedLevelsTest, EveryMoveOfTheShippedLevelsSettlesTheBoard) {
  std::string error;
  ASSERT_TRUE(game::LevelTables::Load((std::filesystem::path(SWEETMATCH_SOURCE_ASSETS) / "table").string(), error))
      << error;
  for (int gid = 1; gid <= 40; ++gid) {
    SCOPED_TRACE("level " + std::to_string(gid));
    StartLevel(gid);
    ASSERT_TRUE(RunUntilTakesInput());
    for (int move = 0; move < kMoves && !gm().isGameResult; ++move) {
      SCOPED_TRACE("move " + std::to_string(move));
      const std::optional<game::GameMain::Move> m = gm().ChooseHintMove(gm().FindMoves(false));
      if (!m) break;
      SwipeToward(m->fromX, m->fromY, SideOf(*m));
      ASSERT_TRUE(RunUntilTakesInput());
      // A winning move hands the board to the festival; it is settled once the festival is over.
      EXPECT_TRUE(RunUntilFestivalEnds());
      // Collected pieces may still be flying to their icons when the board takes input again.
      for (int i = 0; i < 200 && gm().throwingCollectItemCount > 0; ++i) frames(1);
      ExpectSettledWhereFed();
      ExpectCountersZero();
      if (HasFailure()) return;
    }
  }
}

}  // namespace
