// A level played with the cash server as the run command starts it: the server's own program on the game's
// data folder, the game as a scripted run, and the server killed and started again while a level is played.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "engine/core/Random.h"
#include "game/cash/services/RedPacketData.h"
#include "game/tools/BotPlayer.h"
#include "game/tools/LevelLauncher.h"
#include "game/tools/LevelProbe.h"
#include "game/tools/LevelRun.h"
#include "game/tools/ScriptCash.h"
#include "support/LogCapture.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "tests/game/cash/CashTestSupport.h"
#include "tests/server/ServerProcess.h"

namespace cash_client_test {
namespace {

using testing_support::program;
using testing_support::quoted;
using testing_support::runProgram;

// The game's data folder with a cash server's settings in it, as the run command leaves it.
class ServerFolder {
 public:
  ServerFolder() : port_(cash_test::freePort()) {
    init_ = runProgram(quoted(program("sweetmatch-cash")) + " --data-dir " + quoted(dir_.path()) + " --port " +
                       std::to_string(port_) + " --init");
  }
  bool ready() const { return init_.code == 0; }
  const std::filesystem::path& path() const { return dir_.path(); }
  bool start() {
    server_ = std::make_unique<cash_test::ServerProcess>(dir_ / "cash-server.json");
    return cash_test::listening(port_);
  }
  void kill() {
    if (server_) server_->stop(SIGKILL);
    server_.reset();
  }
  std::string admin(const std::string& command) const {
    return runProgram(quoted(program("sweetmatch-cash")) + " admin --data-dir " + quoted(dir_.path()) + " " + command)
        .out;
  }
  // How many task events of one type and code the server keeps for the player.
  int events(int playerId, const std::string& typeAndCode) const {
    std::smatch m;
    const std::string out = admin("events " + std::to_string(playerId) + " 1");
    if (!std::regex_search(out, m, std::regex("  " + typeAndCode + ": (\\d+)"))) return 0;
    return std::stoi(m[1]);
  }
  long long balance(int playerId) const {
    std::smatch m;
    const std::string out = admin("player " + std::to_string(playerId));
    return std::regex_search(out, m, std::regex("score (\\d+) msgId")) ? std::stoll(m[1]) : -1;
  }

 private:
  testing_support::TempDir dir_;
  int port_;
  testing_support::ProgramRun init_;
  std::unique_ptr<cash_test::ServerProcess> server_;
};

bool Built() { return std::filesystem::exists(program("sweetmatch")) && std::filesystem::exists(program("sweetmatch-cash")); }

// The last `cash` line a script printed.
nlohmann::json LastCashLine(const std::string& out) {
  nlohmann::json last;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"cash\":", 0) == 0) last = nlohmann::json::parse(line)["cash"];
  }
  return last;
}

nlohmann::json BotLine(const std::string& out) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"level\":", 0) == 0) return nlohmann::json::parse(line);
  }
  return {};
}

const char* const kLevelScript = "cash login\nbot\ncash\n";

}  // namespace

TEST(CashLevelRunTest, LevelOneWithTheServerUpLeavesEveryMoveInTheServersRecordAndTheSameBalance) {
  if (!Built()) GTEST_SKIP() << "the programs are not built";
  ServerFolder folder;
  ASSERT_TRUE(folder.ready());
  ASSERT_TRUE(folder.start());
  std::ofstream(folder.path() / "script.txt") << kLevelScript;

  auto run = runProgram(quoted(program("sweetmatch")) + " --headless --level 1 --seed 3 --data-dir " +
                        quoted(folder.path()) + " --script " + quoted(folder.path() / "script.txt"));
  ASSERT_EQ(run.code, 0) << run.out;
  const nlohmann::json bot = BotLine(run.out);
  const nlohmann::json cash = LastCashLine(run.out);
  ASSERT_EQ(bot.value("result", ""), "win") << run.out;
  ASSERT_TRUE(cash.value("login", false)) << run.out;
  EXPECT_EQ(cash["busy"], 0);
  const int playerId = cash["playerId"];

  EXPECT_EQ(folder.events(playerId, "100/2002"), bot["movesUsed"].get<int>()) << folder.admin("events 1");
  EXPECT_EQ(folder.events(playerId, "100/1000"), 1) << "the login event";
  EXPECT_EQ(folder.events(playerId, "100/2001"), 1) << "the win of the current level";
  EXPECT_EQ(folder.balance(playerId), cash["score"].get<long long>()) << folder.admin("player 1");
}

TEST(CashLevelRunTest, WithTheServerDownTheLevelPlaysToItsEndAndNothingWaits) {
  if (!Built()) GTEST_SKIP() << "the programs are not built";
  ServerFolder folder;  // its server is never started
  ASSERT_TRUE(folder.ready());
  std::ofstream(folder.path() / "script.txt") << "bot\ncash\n";

  const auto started = std::chrono::steady_clock::now();
  auto run = runProgram(quoted(program("sweetmatch")) + " --headless --level 1 --seed 3 --data-dir " +
                        quoted(folder.path()) + " --script " + quoted(folder.path() / "script.txt"));
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(BotLine(run.out).value("result", ""), "win") << run.out;
  const nlohmann::json cash = LastCashLine(run.out);
  EXPECT_FALSE(cash.value("login", true));
  EXPECT_FALSE(cash.value("open", true)) << "the cash entry stays closed";
  EXPECT_EQ(cash["busy"], 0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << "no request held the run up";
}

// The game in this process, the server as its own process, killed in the middle of the level.
class CashServerRestartTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCashStatics(); }
  void TearDown() override {
    run_.reset();
    ResetCashStatics();
  }

  game::LevelRun& StartLevel(const std::filesystem::path& dataDir) {
    game::LevelRun::Settings settings;
    settings.assetRoots = {SWEETMATCH_BUILD_ASSETS};
    settings.dataDir = dataDir;
    settings.setUp = [](engine::Engine& eng, int level, std::string& error) {
      return game::LevelLauncher::Start(eng, level, "", error);
    };
    std::string error;
    // Level 12 takes the bot about 16 moves: enough for a kill, a restart and moves after the new login.
    run_ = game::LevelRun::Start(settings, 12, 3, error);
    EXPECT_TRUE(run_) << error;
    return *run_;
  }
  // Frames about a millisecond apart until the condition holds; false after 20 s.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      run_->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static game::RedPacketData* Client() { return game::RedPacketData::Instance.get(); }
  static bool LoggedInAndIdle() { return Client() && Client()->isLogin && game::ScriptCash::Busy() == 0; }
  static bool Idle() { return game::ScriptCash::Busy() == 0; }
  // The bot makes `count` moves (0: to the level's end). The waits for the server run as many frames as it
  // takes to answer, and idle frames draw from the one random source (idle animations), so each turn starts
  // from the same seed: the level takes the same course however long the waits took.
  game::BotResult Play(int count) {
    engine::Random::seed(kTurnSeed);
    return game::BotPlayer(*run_, count).Play();
  }
  // The bot makes `count` moves; the level has them to make.
  void Moves(int count) {
    const int before = game::LevelProbe::MovesUsed();
    const game::BotResult r = Play(count);
    ASSERT_EQ(game::LevelProbe::MovesUsed(), before + count) << r.JsonLine();
  }

  static constexpr std::uint32_t kTurnSeed = 3;

  std::unique_ptr<game::LevelRun> run_;
};

TEST_F(CashServerRestartTest, TheClientLogsInAgainAndEveryMoveItSawAnsweredIsKeptOnce) {
  if (!Built()) GTEST_SKIP() << "the programs are not built";
  ServerFolder folder;
  ASSERT_TRUE(folder.ready());
  ASSERT_TRUE(folder.start());
  testing_support::LogCapture log(engine::LogLevel::Debug);
  StartLevel(folder.path());
  ASSERT_TRUE(RunUntil(LoggedInAndIdle));
  const std::string firstSid = *Client()->sid;

  ASSERT_NO_FATAL_FAILURE(Moves(3));
  ASSERT_TRUE(RunUntil(Idle));
  folder.kill();
  ASSERT_NO_FATAL_FAILURE(Moves(2));  // sent to no one
  ASSERT_TRUE(RunUntil(Idle)) << "a refused connection frees its request";
  ASSERT_TRUE(folder.start());
  ASSERT_NO_FATAL_FAILURE(Moves(1));  // refused with the old session: the client logs in again
  ASSERT_TRUE(RunUntil([&] { return LoggedInAndIdle() && *Client()->sid != firstSid; }));
  ASSERT_FALSE(game::LevelProbe::Ended());
  const game::BotResult end = Play(0);
  ASSERT_TRUE(RunUntil(LoggedInAndIdle));

  EXPECT_NE(*Client()->sid, firstSid);
  EXPECT_EQ(CountLines(log, "请求登录红包返回"), 2) << "one login, and one again after the restart";
  const int answered = CountLines(log, "cash event 100/2002 answered");
  EXPECT_GE(answered, 4) << "three before the kill and at least one after the new login";
  EXPECT_LE(answered, end.movesUsed - 3) << "two moves went to no one and one was refused";
  const int playerId = Client()->playerId;
  EXPECT_EQ(folder.events(playerId, "100/2002"), answered) << folder.admin("events " + std::to_string(playerId));
  EXPECT_EQ(folder.balance(playerId), Client()->score);
}

}  // namespace cash_client_test
