// The level tool on its fixture levels: lint, roundtrip and dump, as CI runs it on the shipped levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

const std::string kFixtures = std::string(SWEETMATCH_TEST_DIR) + "/game/fixtures/levels/";

using ToolRun = testing_support::ProgramRun;

// Runs the tool as a program of its own and returns its exit code and output. The tests rely on
// three codes: 0 for success, 1 for problems in the levels or a level that is not there, and 2 for
// arguments or files that cannot be used.
ToolRun Levels(const std::string& args) {
  return testing_support::runProgram(testing_support::quoted(testing_support::program("levels")) + " " + args);
}

// The quotes keep each path a single argument, even if the directory name contains spaces.
std::string Tables() { return "'" + kFixtures + "LevelData.json' '" + kFixtures + "MapData.json'"; }

}  // namespace

TEST(LevelToolTest, FixtureLevelsPassLintAndRoundtrip) {
  const ToolRun lint = Levels("lint " + Tables());
  EXPECT_EQ(lint.code, 0) << lint.out;
  EXPECT_NE(lint.out.find("6 level(s) ok"), std::string::npos) << lint.out;
  const ToolRun roundtrip = Levels("roundtrip " + Tables());
  EXPECT_EQ(roundtrip.code, 0) << roundtrip.out;
}

TEST(LevelToolTest, LintNamesEachProblemWithItsLevelAndCell) {
  struct Case {
    const char* file;
    std::vector<std::string> lines;
  };
  // Each file is given alone and still yields problems of both headers and boards, so one file can
  // hold both tables. Cells are named by column and row, counted from 0.
  const Case cases[] = {
      {"bad_text.json",
       {"level 101: collect_data 'Z9:4': unknown goal code", "level 101 board 1: board_data has 80 cell tokens, not 81",
        "level 101 board 1: cell (2, 0): colour 7 in 'N7' is out of range", "level 101 board 1: cell (3, 1): unknown piece 'QQ'",
        "level 101 board 1: cell (5, 2): unknown blocker 'O99'"}},
      {"bad_bringdown.json",
       {"level 102 board 1: cell (3, 8): BDS cell is not a generator", "level 102: bring-down goal without a BDE exit"}},
      {"bad_board.json",
       {"level 103: star points 3000/2000/1000 do not rise", "level 103: no collect goal",
        "level 103 board 1: no generator", "level 103 board 1: drop_block_prob gives 2 colours"}},
      {"lossy.json",
       {"level 104 board 1: cell (4, 4): chip colour 3 under blocker O4 is lost when saved",
        "level 104 board 1: cell (1, 1): BDS/BDE on a level whose goal is not BringDown",
        "level 104 board 1: cell (7, 8): both G and GS; only GS is kept when saved"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const ToolRun r = Levels("lint '" + kFixtures + c.file + "'");
    EXPECT_EQ(r.code, 1);
    for (const auto& line : c.lines) EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    // The total has to match the list: bad_text.json must report 5 problems, so a sixth finding
    // fails the test even though the five expected lines are there.
    EXPECT_NE(r.out.find(std::to_string(c.lines.size()) + " problem(s)"), std::string::npos) << r.out;
  }
}

// These are the losses lint warns about for the same file, seen from the other side: the level is
// written, read again and compared. In each line the value before saving comes first, so chip 3
// under its blocker comes back as 0.
TEST(LevelToolTest, RoundtripReportsWhatTheWriterLoses) {
  const ToolRun r = Levels("roundtrip '" + kFixtures + "lossy.json'");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("level 104 board 1: chips at cell (4, 4): 3 vs 0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("level 104 board 1: bringDownGenerator at cell (1, 1): true vs false"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("level 104 board 1: drop generators differ"), std::string::npos) << r.out;
}

TEST(LevelToolTest, DumpDrawsTheBottomRowLast) {
  const ToolRun r = Levels("dump --level 5 " + Tables());
  ASSERT_EQ(r.code, 0) << r.out;
  // The line break in front ties the match to a row label at the start of a line, so the same
  // characters inside a row are not taken for it.
  const size_t top = r.out.find("\n8 |");
  const size_t bottom = r.out.find("\n0 |");
  ASSERT_NE(top, std::string::npos);
  ASSERT_NE(bottom, std::string::npos);
  EXPECT_LT(top, bottom);
  // The search is limited to 60 characters from the label of row 3, so a blocker drawn in a row
  // far from it cannot satisfy the check.
  const std::string row3 = r.out.substr(r.out.find("\n3 |"), 60);
  EXPECT_NE(row3.find("O2.1"), std::string::npos) << row3;
  EXPECT_NE(r.out.find("[2]"), std::string::npos) << r.out;  // the jailed chips of row 6
  // The arguments are fine and only the level is unknown, hence 1 and not 2.
  EXPECT_EQ(Levels("dump --level 99 " + Tables()).code, 1);
}

TEST(LevelToolTest, BadArgumentsAndFilesAreRefused) {
  EXPECT_EQ(Levels("").code, 2);
  EXPECT_EQ(Levels("lint").code, 2);
  EXPECT_EQ(Levels("frobnicate " + Tables()).code, 2);
  const ToolRun missing = Levels("lint '" + kFixtures + "no-such-file.json'");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.out.find("cannot read"), std::string::npos);
  // This file exists and can be read but holds no level table; it is refused with the same code as
  // a missing one.
  const ToolRun notLevels = Levels("lint '" + std::string(SWEETMATCH_TEST_DIR) + "/CMakeLists.txt'");
  EXPECT_EQ(notLevels.code, 2);
}

// Once a level file with a wild board number made the tool grow its board list to that number.
TEST(LevelToolTest, BoardNumbersBeyondWhatALevelHoldsAreOneErrorNamingFileAndBoard) {
  const std::string kept = std::string(SWEETMATCH_TEST_DIR) + "/fuzz/regressions/level_file/";
  testing_support::TempDir dir;
  // The unnamed stream is closed at the end of the statement, so the text is completely on disk
  // before the tool runs.
  std::ofstream(dir / "MapData.json") << R"([{"gid": 3, "mid": 3000000, "board_data": "R"}])";
  // A level holds at most 64 boards, so 65 is the smallest map_count that is refused.
  std::ofstream(dir / "LevelData.json") << R"({"game": [{"gid": 3, "map_count": 65}]})";
  struct Case {
    std::string file;
    std::string says;
  };
  const Case cases[] = {
      {kept + "board_number_2147483647.json",
       "level 7, board 2147483647: mid 2147483647 is more boards than a level can hold (64)"},
      {kept + "board_number_3000000.json", "level 7, board 3000000: mid 3000000 is more boards"},
      {kept + "map_count_2147483647.json", "level 7: map_count 2147483647 is more boards than a level can hold"},
      {(dir / "MapData.json").string(), "level 3, board 3000000: mid 3000000 is more boards"},
      {(dir / "LevelData.json").string(), "level 3: map_count 65 is more boards"},
  };
  // The limit has to hold for all three commands, since each of them loads the file first.
  for (const Case& c : cases)
    for (const char* command : {"lint", "dump", "roundtrip"}) {
      SCOPED_TRACE(std::string(command) + " " + c.file);
      const ToolRun run = Levels(std::string(command) + " '" + c.file + "'");
      EXPECT_EQ(run.code, 2);
      // Searching backwards from position 0 can match only at the very start, so the output has to
      // begin with the tool's name and the file.
      EXPECT_EQ(run.out.rfind("levels: " + c.file + ": ", 0), 0u) << run.out;
      EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
      // Exactly one line break means one error line: the tool stops there and prints no further
      // problems or boards.
      EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
}
