// The bot's table per level: what designers tune the levels and their star thresholds by.
#include <gtest/gtest.h>

#include <string>

#include "game/tools/BotTable.h"

namespace {

// Fills only the fields the table sums up; the others keep their defaults, so shuffles and faults
// count 0 unless a test sets them.
game::BotResult Result(int level, const char* result, int movesUsed, int score, int stars) {
  game::BotResult r;
  r.level = level;
  r.result = result;
  r.movesUsed = movesUsed;
  r.score = score;
  r.stars = stars;
  return r;
}

TEST(BotTableTest, ARowPerLevelInLevelOrderWithWinsMeansAndScoreQuartiles) {
  game::BotTable table;
  // Level 7 is added before level 3, so the order of the rows must come from the table.
  table.Add(Result(7, "loss", 20, 900, 0));
  // Score 400 becomes a win with 14 moves and 3 stars, score 100 a loss with 11 moves and 0 stars.
  for (int score : {400, 100, 300, 200}) table.Add(Result(3, score > 100 ? "win" : "loss", score / 100 + 10, score, score / 100 - 1));
  game::BotResult broken = Result(7, "unfinished", 5, 50, 0);
  broken.boardFault = "gravity is 1";
  table.Add(broken);
  const std::string text = table.Text();
  const std::string header = "| level | runs | wins | mean moves used | mean score | score p25 | p50 | p75 | mean stars | shuffles | faults |\n";
  ASSERT_EQ(text.substr(0, header.size()), header);
  // Moves are (14 + 11 + 13 + 12) / 4 = 12.5. Quartiles are scores that occurred, not values in
  // between: of 100, 200, 300, 400 they are the first, second and third.
  const size_t three = text.find("| 3 | 4 | 3 | 12.5 | 250 | 100 | 200 | 300 | 1.50 | 0 | 0 |");
  const size_t seven = text.find("| 7 | 2 | 0 | 12.5 | 475 | 50 | 50 | 900 | 0.00 | 0 | 1 |");
  EXPECT_NE(three, std::string::npos) << text;
  EXPECT_NE(seven, std::string::npos) << text;
  EXPECT_LT(three, seven) << "levels in order";
}

}  // namespace
