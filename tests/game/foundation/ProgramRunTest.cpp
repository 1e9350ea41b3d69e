// The program's command line as a player meets it: bad input is refused with a clear message and a
// non-zero exit before anything is stored, and a headless run always comes to an end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/ProgramOptions.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// Runs the program with `args` ("{dir}" stands for a fresh temp folder); a hang ends as 124.
testing_support::ProgramRun RunProgram(const std::string& args, const testing_support::TempDir& dir) {
  std::string line = args;
  // Replaces each occurrence, 5 being the length of "{dir}", so a case that names it twice gets
  // the same folder in both places.
  for (size_t at; (at = line.find("{dir}")) != std::string::npos;) line.replace(at, 5, dir.path().string());
  // Only the program's path is quoted; args goes in as written. The exit code 124 for a hang
  // matches neither the 0 nor the 2 that the cases expect, so a hang fails the test.
  return testing_support::runProgram("timeout 120 " + testing_support::quoted(testing_support::program("sweetmatch")) +
                                     " " + line);
}

TEST(ProgramOptionsTest, AnEmptyValueIsRefusedRatherThanReadAsTheDefault) {
  for (const char* option :
       {"--data-dir", "--assets", "--log-level", "--scene", "--screenshot", "--level-file", "--frames", "--seed"}) {
    // Fresh for each option, so a message left by the one before cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(game::ProgramOptions::parse({"--headless", option, ""}, error)) << option;
    EXPECT_EQ(error, std::string(option) + " needs a value");
  }
}

TEST(ProgramOptionsTest, LevelAndSceneTogetherAreRefusedRatherThanOneIgnored) {
  std::string error;
  EXPECT_FALSE(game::ProgramOptions::parse({"--scene", "Lobby", "--level", "1"}, error));
  EXPECT_NE(error.find("cannot go with --scene"), std::string::npos) << error;
}

TEST(ProgramRunTest, BadInputEndsWithAClearMessageAndTheRunAlwaysEnds) {
  const std::filesystem::path exe = std::filesystem::path(SWEETMATCH_BIN_DIR) / "sweetmatch";
  // The program is a separate build target, so its absence skips this test without failing the
  // parser tests above.
  if (!std::filesystem::exists(exe)) GTEST_SKIP() << "the program is not built";
  const std::string holes = std::string(SWEETMATCH_TEST_DIR) + "/game/fixtures/levels/holes.json";
  struct Case {
    std::string args;
    int exitCode;
    std::string says;
  };
  // The first case asks for a folder beneath a plain file, and /proc takes no new files even from
  // root, so both fail whoever runs the tests. The last leaves out --frames and has to end by
  // itself with code 0.
  const Case cases[] = {
      {"--headless --frames 5 --data-dir {dir}/file/data", 2, "cannot write to the data folder"},
      {"--headless --frames 5 --data-dir /proc", 2, "cannot write to the data folder /proc;"},
      {"--headless --frames 5 --data-dir {dir}/data --assets {dir}/nothing", 2, "there is no assets folder at"},
      {"--headless --frames 5 --data-dir {dir}/data --level 999", 2, "there is no level 999 (the level tables hold levels 1 to"},
      {"--headless --frames 5 --data-dir {dir}/data --level 7 --level-file " + holes, 2,
       "there is no level 7 (the level tables hold only level 101)"},
      {"--headless --frames 5 --data-dir {dir}/data --level 5 --level-file {dir}/boardless.json", 2,
       "level 5 has no board in the level tables"},
      {"--headless --frames 5 --data-dir {dir}/data --log-level ''", 2, "--log-level needs a value"},
      {"--headless --data-dir {dir}/data", 0, "headless without --frames, so running 500 frames"},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps data stored by one run from reaching the next.
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "file") << "not a folder";
    // Level 5 has its own row and claims one map, but the only map row belongs to level 6. The
    // level is therefore found and its board is not.
    std::ofstream(dir.path() / "boardless.json") << R"({"game": {"gid": 5, "map_count": 1}, "map": [{"gid": 6, "mid": 1}]})";
    const testing_support::ProgramRun run = RunProgram(c.args, dir);
    EXPECT_EQ(run.code, c.exitCode) << c.args << "\n" << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << "\n" << run.out;
  }
}

}  // namespace
