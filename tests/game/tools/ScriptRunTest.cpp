// The scripted player as designers and tests run it: the same level, seed and script give the same
// dumps and screenshots byte for byte; gestures take the frames they say; mistakes end the run with
// the line named (2 for a script that does not read, 1 for a line that fails as it runs).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::quoted;

// Keeps the two streams apart, so the dumps can be compared byte for byte without log lines in
// them.
struct ScriptRun {
  int code = -1;
  std::string dumps;     // stdout
  std::string messages;  // stderr
};

class ScriptRunTest : public ::testing::Test {
 protected:
  // Every test here needs the built program; a skip in SetUp leaves the body out.
  void SetUp() override {
    if (!std::filesystem::exists(testing_support::program("sweetmatch"))) GTEST_SKIP() << "the program is not built";
  }

  // Runs `script` ("{dir}" stands for the test's folder) on level 1 with `args` added.
  ScriptRun Play(std::string script, const std::string& args = "--level 1 --seed 5", const std::string& name = "play.txt") {
    // Replaces each "{dir}", five characters long, until none is left, so a script can name files
    // in a folder that exists only while the test runs.
    for (size_t at; (at = script.find("{dir}")) != std::string::npos;) script.replace(at, 5, dir.path().string());
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // on disk before the program opens it.
    std::ofstream(dir / name) << script;
    const auto out = dir / "stdout.txt";
    // Ends a hung run after 120 seconds with a code from `timeout` that no test expects. Only
    // stdout goes to the file; runProgram catches the messages.
    const testing_support::ProgramRun r = testing_support::runProgram(
        "( timeout 120 " + quoted(testing_support::program("sweetmatch")) + " --headless " + args + " --script " +
        quoted(dir / name) + " > " + quoted(out) + " )");
    return {r.code, testing_support::readFile(out), r.out};
  }

  // One JSON value per line ended by a newline. Anything else on stdout makes parse throw, so a
  // stray print fails the test too.
  static std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    return lines;
  }

  testing_support::TempDir dir;
};

// Dumps before the move, after the board has settled and after the screenshot. The wait and the
// escape key come first because an open tutorial would take the gestures meant for the board.
const char* kScript = R"(# a move and the board after it
frames 20
dump
# level 1 teaches the first swap: its tutorial opens once the goal message has gone
wait 8
key escape
swipe 320 600 0 -64
tap 256 600
idle
dump
wait 0.5
screenshot {dir}/after.png
dump
)";

TEST_F(ScriptRunTest, TheSameSeedAndScriptGiveTheSameDumpsAndScreenshots) {
  const ScriptRun first = Play(kScript);
  ASSERT_EQ(first.code, 0) << first.messages;
  // Read at once: the second run writes to the same after.png, and comparing later would set the
  // file against itself.
  const std::string firstShot = testing_support::readFile(dir / "after.png");
  const ScriptRun second = Play(kScript);
  ASSERT_EQ(second.code, 0) << second.messages;
  EXPECT_EQ(first.dumps, second.dumps);
  EXPECT_GT(firstShot.size(), 20000u) << "a board, not a blank frame";
  EXPECT_TRUE(firstShot == testing_support::readFile(dir / "after.png")) << "the screenshots differ";
  const ScriptRun otherSeed = Play(kScript, "--level 1 --seed 6");
  ASSERT_EQ(otherSeed.code, 0) << otherSeed.messages;
  // Guards the comparisons above: if the seed had no effect, equal dumps would prove little.
  EXPECT_NE(first.dumps, otherSeed.dumps) << "another seed deals another board";
}

TEST_F(ScriptRunTest, ADumpIsOneLineOfTheLevelsStateAndGesturesTakeTheirFrames) {
  // The frame numbers add up by hand: 7, then 5 for the swipe makes 12, then 2 for the tap makes
  // 14. The single down, move and up add none.
  const ScriptRun run = Play("frames 7\ndump\nswipe 320 600 0 -64\ndump\ntap 100 100\ndown 1 1\nmove 2 2\nup 3 3\ndump\n");
  ASSERT_EQ(run.code, 0) << run.messages;
  const auto dumps = Lines(run.dumps);
  ASSERT_EQ(dumps.size(), 3u) << run.dumps;
  EXPECT_EQ(dumps[0]["frame"], 7);
  EXPECT_EQ(dumps[1]["frame"], 12) << "a swipe takes five frames";
  EXPECT_EQ(dumps[2]["frame"], 14) << "a tap takes two; down, move and up wait for the next frame";
  const nlohmann::json& d = dumps[0];
  // Checks that the keys are there, whatever their values, as scripts and tools that read a dump
  // look them up by name.
  for (const char* key : {"movesLeft", "score", "shownScore", "stars", "goalsLeft", "busy", "flags", "result", "popup", "scene"})
    EXPECT_TRUE(d.contains(key)) << key;
  for (const char* counter : {"animate", "matching", "gravity", "rolling", "fillingMilkEffectCount",
                              "throwingMoveEffectCount", "throwingCollectItemCount", "SpewingCandyFactoryCount"})
    EXPECT_TRUE(d["busy"].contains(counter)) << counter;
  EXPECT_EQ(d["result"], "unfinished");
  // Level 1's board is 7 x 7 of the 9 x 9 grid: its cells, column by column, centred on the canvas.
  const auto& cells = d["cells"];
  ASSERT_FALSE(cells.empty());
  int slots = 0;
  double minX = 1e9, maxX = -1e9;
  for (const auto& c : cells) {
    // The list covers grid cells outside the level's board too; they have no slot, and so need no
    // chip or colour and must not widen the measured board.
    if (!c["slot"]) continue;
    ++slots;
    EXPECT_FALSE(c["kind"].is_null()) << c;
    EXPECT_GE(c["colour"].get<int>(), 0) << c;
    minX = std::min(minX, c["px"][0].get<double>());
    maxX = std::max(maxX, c["px"][0].get<double>());
  }
  EXPECT_EQ(slots, 49);
  // Half way between the leftmost and the rightmost slot has to be the middle of the canvas. The
  // test allows one pixel for rounding.
  EXPECT_NEAR((minX + maxX) / 2, 320, 1) << "the board is centred on the 640-pixel canvas";
  // The second entry is column 0, row 1: rows change fastest, so a reader may walk the list one
  // column after another.
  EXPECT_EQ(cells[1]["x"], 0);
  EXPECT_EQ(cells[1]["y"], 1);
}

// Without --level the script starts where a player does, in the lobby, and may start a level from there
// and let the bot play it.
TEST_F(ScriptRunTest, AScriptWithoutALevelPlaysFromTheLobby) {
  // The data folder is new, which makes this a first run and brings up the daily spin that the
  // escape key closes. The waits on either side let it open and go before the tap on the start
  // button.
  const ScriptRun run = Play(
      "wait-scene Lobby\ndump\n"
      "# the daily spin opens on a first run: the back key closes it\n"
      "wait 1\nkey escape\nwait 1\n"
      "tap 320 968\nwait-scene Game\nbot 2\ndump\n",
      "--seed 3 --data-dir " + testing_support::quoted(dir / "data"));
  ASSERT_EQ(run.code, 0) << run.messages;
  const auto lines = Lines(run.dumps);
  // Three lines from two dumps: `bot 2` prints its own result line between them.
  ASSERT_EQ(lines.size(), 3u) << run.dumps;
  EXPECT_EQ(lines[0]["scene"], "Lobby");
  EXPECT_TRUE(lines[0]["cells"].empty()) << "no board in the lobby";
  EXPECT_EQ(lines[1]["level"], 1) << "the start button plays the player's level";
  EXPECT_EQ(lines[1]["movesUsed"], 2);
  EXPECT_EQ(lines[2]["scene"], "Game");
  // The bot's account of the moves left and the game's own state afterwards must agree.
  EXPECT_EQ(lines[2]["movesLeft"], lines[1]["movesLeft"]);
}

TEST_F(ScriptRunTest, MistakesEndTheRunNamingTheLine) {
  struct Case {
    std::string script;
    std::string args;
    int code;
    std::string says;
  };
  // Code 2 stands for mistakes found before the game plays: a script that does not read, a missing
  // level, options that do not go together. Code 1 is for a line that read well but failed as it
  // ran, such as a file that cannot be written or a wait that reached 60 s of game time.
  const Case cases[] = {
      {"frames 1\njump 2\n", "--level 1", 2, "play.txt line 2: there is no command 'jump'"},
      {"frames 2\nscreenshot /proc/no/such.png\n", "--level 1", 1, "play.txt line 2: screenshot: cannot write /proc/no/such.png"},
      // Level 1's tutorial page waits for the player, so the board never takes input.
      {"frames 1\nidle\n", "--level 1", 1, "play.txt line 2: idle: the board took no input within 60 s of game time"},
      {"frames 1\n", "--level 999", 2, "there is no level 999"},
      {"wait-scene Lobby\n", "--level 1", 1, "play.txt line 1: wait-scene: the game did not show Lobby within 60 s of game time"},
      {"frames 1\n", "--level 1 --frames 5", 2, "--frames does not go with a scripted or bot run"},
      {"frames 1\n", "--level 1-3", 2, "a range of levels is played by the bot only"},
  };
  for (const Case& c : cases) {
    const ScriptRun run = Play(c.script, c.args);
    EXPECT_EQ(run.code, c.code) << c.script << c.args << "\n" << run.messages;
    // Looks for the text anywhere in the messages, as other output may stand around it.
    EXPECT_NE(run.messages.find(c.says), std::string::npos) << c.script << c.args << "\n" << run.messages;
  }
  // Calls the program directly because Play writes the script file first, and here it must not
  // exist. Stdout is not redirected, so `out` is all there is to search.
  const testing_support::ProgramRun missing = testing_support::runProgram(
      quoted(testing_support::program("sweetmatch")) + " --headless --level 1 --script " + quoted(dir / "none.txt"));
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.out.find("cannot read the script"), std::string::npos) << missing.out;
}

}  // namespace
