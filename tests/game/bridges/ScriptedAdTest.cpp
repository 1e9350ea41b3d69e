/*
 * Runs the game program without a window on a small ad script and checks the reward count it
 * prints. The script asks for the count three times: during the first video, after its end, and
 * after a second video was skipped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The `ad paid` lines of a run's output, in order.
std::vector<nlohmann::json> paidLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    // With exceptions turned off, a line that is not JSON gives a discarded value, which is no
    // object, so ordinary output is passed over.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("adRewardsPaid")) lines.push_back(j);
  }
  return lines;
}

}  // namespace

TEST(ScriptedAdTest, AVideoWatchedToTheEndPaysOnceAndASkippedOnePaysNothing) {
  testing_support::TempDir dir;
  const auto script = dir.path() / "ads.script";
  // The temporary stream is closed at the end of this statement, so the script is fully written
  // before the program starts.
  std::ofstream(script) << "wait 2\n"
                           "ad complete\n"
                           "ad show\n"
                           "frames 5\n"
                           "ad paid\n"  // playing: nothing paid yet
                           "wait 6\n"
                           "ad paid\n"  // watched to the end
                           "wait 2\n"
                           "ad skip\n"
                           "ad show\n"
                           "wait 1\n"
                           "ad paid\n";  // left at once: still one
  auto run = testing_support::runProgram("timeout 120 " + testing_support::quoted(testing_support::program("sweetmatch")) +
                                         " --headless --level 1 --seed 7 --data-dir " + testing_support::quoted(dir.path()) +
                                         " --script " + testing_support::quoted(script));
  ASSERT_EQ(run.code, 0) << run.out;
  auto lines = paidLines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[0]["adRewardsPaid"], 0);
  EXPECT_EQ(lines[0]["adShowing"], true);
  EXPECT_EQ(lines[1]["adRewardsPaid"], 1);
  EXPECT_EQ(lines[1]["adShowing"], false);
  // The count is a running total, so an unchanged 1 means the skipped video added nothing.
  EXPECT_EQ(lines[2]["adRewardsPaid"], 1);
  EXPECT_EQ(lines[2]["adShowing"], false);
}
