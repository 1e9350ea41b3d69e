// The --level path of the program: its options, reading a level file or folder, and a run that
// writes a screenshot of the level's game scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "game/ProgramOptions.h"
#include "game/gamedata/MapData.h"
#include "game/level/LevelTables.h"
#include "support/TempDir.h"

namespace {

// Checks the way from command line to level tables in three stages: parsing the options, loading
// tables into MapData's static dictionaries, and running the built program as a separate process.
// Refusals are tested as closely as successes, since a load that fails must say why through its
// error string. The fixture levels read here lie under the test source folder, while files written
// by the tests go to temporary folders.
std::filesystem::path Levels() { return std::filesystem::path(SWEETMATCH_TEST_DIR) / "game/fixtures/levels"; }

TEST(LevelOptions, LevelNeedsAPositiveNumberAndALevelFileNeedsALevel) {
  std::string error;
  auto ok = game::ProgramOptions::parse({"--headless", "--level", "3", "--level-file", "x.json"}, error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->level, 3);
  EXPECT_EQ(ok->levelFile, "x.json");
  // In turn: a number that is not positive, a word, a missing value, and a level file without a
  // level to pick from it.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--level", "0"}, {"--level", "two"}, {"--level"}, {"--level-file", "x.json"}}) {
    error.clear();
    EXPECT_FALSE(game::ProgramOptions::parse(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

class LevelTablesLoad : public ::testing::Test {
 protected:
  // The dictionaries are static and outlive the test, so levels loaded here would otherwise be
  // found by the next one.
  void TearDown() override {
    game::MapData::dicServerGameData.clear();
    game::MapData::dicArrayServerMapData.clear();
  }
  testing_support::TempDir dir;
};

TEST_F(LevelTablesLoad, ReadsAFolderOrALevelFileAndRefusesOtherFiles) {
  std::string error;
  EXPECT_TRUE(game::LevelTables::Load(Levels().string(), error)) << error;
  EXPECT_TRUE(game::MapData::dicServerGameData.count(1));
  EXPECT_TRUE(game::LevelTables::Load((Levels() / "holes.json").string(), error)) << error;
  EXPECT_TRUE(game::MapData::dicServerGameData.count(101));
  const auto notLevel = dir.path() / "note.json";
  // Valid JSON without level content, so the refusal comes from what the file holds and not from
  // its syntax.
  std::ofstream(notLevel) << R"({"hello": 1})";
  EXPECT_FALSE(game::LevelTables::Load(notLevel.string(), error));
  EXPECT_NE(error.find("not a level file"), std::string::npos);
  EXPECT_FALSE(game::LevelTables::Load((dir.path() / "missing.json").string(), error));
  EXPECT_FALSE(game::LevelTables::Load(dir.path().string(), error)) << "a folder without the tables";
  // A broken table in a folder: the message names the file.
  for (const auto& [broken, other] : {std::pair{"LevelData.json", "MapData.json"}, {"MapData.json", "LevelData.json"}}) {
    testing_support::TempDir folder;
    // The array and its object are left open, while the other table is a valid empty list, so only
    // the broken file can cause the error.
    std::ofstream(folder.path() / broken) << R"([{"gid": 1)";
    std::ofstream(folder.path() / other) << "[]";
    // Emptied so that the file name found below comes from this load and not from an earlier pass.
    error.clear();
    EXPECT_FALSE(game::LevelTables::Load(folder.path().string(), error));
    EXPECT_NE(error.find((folder.path() / broken).string()), std::string::npos) << error;
  }
}

TEST_F(LevelTablesLoad, ABoardNumberBeyondWhatALevelHoldsIsRefusedNamingFileAndBoard) {
  const auto file = std::filesystem::path(SWEETMATCH_TEST_DIR) / "fuzz/regressions/level_file/board_number_2147483647.json";
  std::string error;
  EXPECT_FALSE(game::LevelTables::Load(file.string(), error));
  // Compared whole, path included: a change to the loader's wording has to be made here too.
  EXPECT_EQ(error, file.string() + ": level 7, board 2147483647: mid 2147483647 is more boards than a level can hold (64)");
  EXPECT_TRUE(game::MapData::dicArrayServerMapData.empty()) << "nothing of the file is taken";
}

TEST(LevelRun, TheProgramWritesAScreenshotOfTheLevelsGameScene) {
  testing_support::TempDir out;
  const auto shot = out.path() / "board.png";
  const std::string bin = std::string(SWEETMATCH_BIN_DIR) + "/sweetmatch";
  // The temporary folder also serves as the data folder, so the run starts without saved progress
  // and leaves none behind.
  const std::string base =
      bin + " --headless --data-dir " + out.path().string() + " --level-file " + (Levels() / "holes.json").string();
  EXPECT_EQ(std::system((base + " --level 101 --frames 30 --screenshot " + shot.string() + " 2>/dev/null").c_str()), 0);
  ASSERT_TRUE(std::filesystem::exists(shot));
  EXPECT_GT(std::filesystem::file_size(shot), 20000u) << "a board, not a blank frame";
  // The file is the same but has no level 999, so the program must report failure through its exit
  // status.
  const int missing = std::system((base + " --level 999 --frames 1 2>/dev/null").c_str());
  EXPECT_NE(missing, 0);
}

}  // namespace
