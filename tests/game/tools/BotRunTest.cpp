// The bot as designers run it: a seed repeats a run exactly, a move limit stops it, a sweep over levels
// and seeds plays each pair as a run of its own and sums them up per level, and a level that is not
// there is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// One call of the program, with its stdout sorted into run lines and table lines.
struct BotRun {
  int code = -1;
  std::vector<nlohmann::json> runs;  // the JSON lines
  std::vector<std::string> table;    // the rest of what it printed on stdout
  // What runProgram caught itself; stdout goes to a file, so it does not turn up here.
  std::string messages;
};

class BotRunTest : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so a build without the program reports
  // skips and not failures.
  void SetUp() override {
    if (!std::filesystem::exists(testing_support::program("sweetmatch"))) GTEST_SKIP() << "the program is not built";
  }

  // Runs the bot with `args` and waits for it to end. The output file is the same for each call
  // and is overwritten, so its text is read into the result before returning.
  BotRun Play(const std::string& args) {
    const auto out = dir / "stdout.txt";
    // The limit of 300 seconds ends a run that hangs; `timeout` then exits with 124, which the
    // tests see as a code other than 0. The brackets make one shell command of it, redirection
    // included.
    const auto r = testing_support::runProgram("( timeout 300 " + testing_support::quoted(testing_support::program("sweetmatch")) +
                                               " --headless --log-level warning --play bot " + args + " > " +
                                               testing_support::quoted(out) + " )");
    BotRun run{r.code, {}, {}, r.out};
    const std::string text = testing_support::readFile(out);
    size_t start = 0;
    // Takes only lines that end in a newline; a last piece without one is dropped. A line starting
    // with '{' must parse as JSON, or parse throws and the test fails; blank lines count as table
    // lines.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      if (!line.empty() && line[0] == '{')
        run.runs.push_back(nlohmann::json::parse(line));
      else
        run.table.push_back(line);
    }
    return run;
  }

  testing_support::TempDir dir;
};

TEST_F(BotRunTest, ASeedRepeatsTheRunAndTheLineSaysHowItWent) {
  const BotRun first = Play("--level 2 --seed 4");
  ASSERT_EQ(first.code, 0) << first.messages;
  ASSERT_EQ(first.runs.size(), 1u);
  EXPECT_TRUE(first.table.empty()) << "one run, no table";
  const nlohmann::json& r = first.runs[0];
  EXPECT_EQ(r["level"], 2);
  EXPECT_EQ(r["seed"], 4);
  EXPECT_TRUE(r["result"] == "win" || r["result"] == "loss") << r;
  EXPECT_GT(r["movesUsed"].get<int>(), 0);
  // Used and left must add up to the level's moves however the run went, for example 13 used and 7
  // left.
  EXPECT_EQ(r["movesUsed"].get<int>() + r["movesLeft"].get<int>(), 20) << "level 2 has 20 moves";
  EXPECT_GT(r["score"].get<int>(), 0);
  EXPECT_TRUE(r["stopped"].is_null()) << r;
  EXPECT_TRUE(r["boardFault"].is_null()) << r;
  for (const char* key : {"failReason", "stars", "goalsLeft", "shuffles", "frames"}) EXPECT_TRUE(r.contains(key)) << key;
  const BotRun again = Play("--level 2 --seed 4");
  ASSERT_EQ(again.runs.size(), 1u);
  // Compares the whole JSON object, so every field of the line has to repeat, the frame count
  // included.
  EXPECT_EQ(again.runs[0], r);
}

TEST_F(BotRunTest, ALevelFileIsPlayedInPlaceOfTheShippedTables) {
  const std::string holes = std::string(SWEETMATCH_TEST_DIR) + "/game/fixtures/levels/holes.json";
  const BotRun run = Play("--level 101 --seed 2 --moves 1 --level-file " + testing_support::quoted(holes));
  ASSERT_EQ(run.code, 0) << run.messages;
  ASSERT_EQ(run.runs.size(), 1u);
  EXPECT_EQ(run.runs[0]["movesUsed"].get<int>() + run.runs[0]["movesLeft"].get<int>(), 25) << "level 101 has 25 moves";
  // The two goals ask for 40 pieces together. A count that took in only one of them could not
  // exceed 20, so more than 20 left after a single move shows that both are counted.
  EXPECT_EQ(run.runs[0]["goalsLeft"].get<int>() > 20, true) << "its goals are 20 + 20 pieces";
}

TEST_F(BotRunTest, ALevelWithCandyChipsRepeatsWithItsSeed) {
  // Candy chips on the board and in a generator's list: rolls, large candies and their combinations.
  const std::string chips = std::string(SWEETMATCH_TEST_DIR) + "/game/fixtures/levels/candy_chips.json";
  const std::string args = "--level 105 --seed 3 --moves 12 --level-file " + testing_support::quoted(chips);
  const BotRun first = Play(args);
  ASSERT_EQ(first.code, 0) << first.messages;
  ASSERT_EQ(first.runs.size(), 1u);
  EXPECT_TRUE(first.runs[0]["boardFault"].is_null()) << first.runs[0];
  EXPECT_TRUE(first.runs[0]["stopped"].is_null()) << first.runs[0];
  // All 12 moves are played, so the repeat below compares a run of full length and not one that
  // ended early.
  EXPECT_EQ(first.runs[0]["movesUsed"], 12);
  const BotRun again = Play(args);
  ASSERT_EQ(again.runs.size(), 1u);
  EXPECT_EQ(again.runs[0], first.runs[0]);
}

TEST_F(BotRunTest, AMoveLimitStopsTheRunUnfinished) {
  const BotRun run = Play("--level 3 --seed 1 --moves 2");
  ASSERT_EQ(run.code, 0) << run.messages;
  ASSERT_EQ(run.runs.size(), 1u);
  EXPECT_EQ(run.runs[0]["movesUsed"], 2);
  EXPECT_EQ(run.runs[0]["result"], "unfinished");
  // Reaching the move limit shows in the result alone; `stopped` stays null.
  EXPECT_TRUE(run.runs[0]["stopped"].is_null());
}

TEST_F(BotRunTest, ASweepPlaysEachPairAsARunOfItsOwnAndSumsUpEachLevel) {
  const BotRun sweep = Play("--level 1-2 --seeds 5-6");
  ASSERT_EQ(sweep.code, 0) << sweep.messages;
  ASSERT_EQ(sweep.runs.size(), 4u);
  // Levels are the outer loop and seeds the inner one, so index 2 is level 2 with seed 5, the pair
  // played alone further down.
  const std::pair<int, int> order[] = {{1, 5}, {1, 6}, {2, 5}, {2, 6}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(sweep.runs[i]["level"], order[i].first);
    EXPECT_EQ(sweep.runs[i]["seed"], order[i].second);
  }
  const BotRun alone = Play("--level 2 --seed 5");
  ASSERT_EQ(alone.runs.size(), 1u);
  // Equal only if nothing carries over from the two runs of level 1 played before it in the same
  // process.
  EXPECT_EQ(sweep.runs[2], alone.runs[0]) << "a run in a sweep is the run on its own";
  ASSERT_EQ(sweep.table.size(), 4u) << "header, rule, a row per level";
  // rfind with position 0 matches only at the start of the line: the row begins with level 1 and
  // its 2 runs.
  EXPECT_EQ(sweep.table[2].rfind("| 1 | 2 |", 0), 0u) << sweep.table[2];
  EXPECT_EQ(sweep.table[3].rfind("| 2 | 2 |", 0), 0u) << sweep.table[3];

  // The sweep does not look for all its levels first: level 100 still prints its line, then 101
  // ends the program with code 2.
  const BotRun missing = Play("--level 100-101 --seeds 1-1");
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(missing.runs.size(), 1u) << "level 100 is played before 101 is found missing";
  EXPECT_NE(missing.messages.find("there is no level 101"), std::string::npos) << missing.messages;
}

}  // namespace
