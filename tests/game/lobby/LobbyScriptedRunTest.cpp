#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

using testing_support::program;
using testing_support::quoted;
using testing_support::runProgram;

namespace {

// What the program's stores hold in a data folder, read as the next start would.
int storedInt(const std::filesystem::path& dataDir, const std::string& key) {
  engine::EngineOptions o;
  o.dataDir = dataDir;
  o.assetRoots = {SWEETMATCH_BUILD_ASSETS};
  engine::Engine eng(o);
  return eng.securePrefs().getInt(key, -1);
}

// Places on the 640 x 1136 reference canvas, origin top left.
const char* const kFirstRun = R"(# the lobby offers the day's free spin: take it, claim it, close the spin
wait-scene Lobby
frames 10
tap 320 714
wait 11
tap 200 675
wait 1
tap 512 71
wait 1
dump
# the ball of level 1 plays level 1; the bot plays it to its end
tap 88 310
wait-scene Game
dump
bot
# the clear popup stands; its close goes back to the lobby
key escape
wait-scene Lobby
)";

const char* const kSecondRun = R"(wait-scene Lobby
frames 20
dump
)";

}  // namespace

// The program started as a player starts it, twice on one data folder.
TEST(LobbyScriptedRunTest, FromTheLobbyABallPlaysItsLevelAndTheProgressOutlivesTheRun) {
  if (!std::filesystem::exists(program("sweetmatch"))) GTEST_SKIP() << "the program is not built";
  testing_support::TempDir dir;
  std::ofstream(dir / "first.txt") << kFirstRun;
  std::ofstream(dir / "second.txt") << kSecondRun;
  const std::string base = quoted(program("sweetmatch")) + " --headless --seed 3 --data-dir " + quoted(dir / "data");

  auto first = runProgram(base + " --script " + quoted(dir / "first.txt"));
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_NE(first.out.find("\"popup\":null,\"scene\":\"Lobby\""), std::string::npos) << "the spin was closed";
  EXPECT_NE(first.out.find("\"scene\":\"Game\""), std::string::npos) << "the ball started a level";
  EXPECT_NE(first.out.find("\"level\":1,"), std::string::npos) << "level 1";
  EXPECT_NE(first.out.find("\"result\":\"win\""), std::string::npos) << first.out;
  EXPECT_EQ(storedInt(dir / "data", "LocalGid"), 2) << "the win made level 2 the player's level";
  const int coins = storedInt(dir / "data", "CCC");
  EXPECT_GT(coins, 0) << "the free spin paid coins";

  auto second = runProgram(base + " --script " + quoted(dir / "second.txt"));
  ASSERT_EQ(second.code, 0) << second.out;
  EXPECT_NE(second.out.find("\"popup\":null,\"scene\":\"Lobby\""), std::string::npos)
      << "the same day offers no second free spin";
  EXPECT_EQ(storedInt(dir / "data", "CCC"), coins) << "the coins are kept";
}

// The back key as a player presses it on a first run: the day's spin is open, so the key closes it;
// in the lobby with nothing open the next one closes the game, and the run ends there.
TEST(LobbyScriptedRunTest, TheBackKeyClosesTheOpenPopupAndThenTheGame) {
  if (!std::filesystem::exists(program("sweetmatch"))) GTEST_SKIP() << "the program is not built";
  testing_support::TempDir dir;
  std::ofstream(dir / "back.txt") << R"(wait-scene Lobby
frames 10
dump
key escape
frames 2
dump
key escape
frames 2
dump
)";
  auto run = runProgram(quoted(program("sweetmatch")) + " --headless --seed 3 --script " + quoted(dir / "back.txt"));
  ASSERT_EQ(run.code, 0) << run.out;
  const size_t spin = run.out.find("\"popup\":\"PopupEventDailySpinReward\",\"scene\":\"Lobby\"");
  const size_t closed = run.out.find("\"popup\":null,\"scene\":\"Lobby\"");
  ASSERT_NE(spin, std::string::npos) << run.out;
  ASSERT_NE(closed, std::string::npos) << "the first back key closed the spin\n" << run.out;
  EXPECT_LT(spin, closed);
  const size_t quit = run.out.find("{\"quit\":true,\"line\":8}");
  ASSERT_NE(quit, std::string::npos) << "the second one closed the game\n" << run.out;
  EXPECT_EQ(run.out.find("\"scene\"", quit), std::string::npos) << "nothing ran after the game closed\n" << run.out;
}
