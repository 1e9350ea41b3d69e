// A headless run draws nothing nobody looks at: without a screenshot no frame is drawn, and the frame a
// screenshot asks for is drawn when it is due, the same picture as when every frame is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "game/gamedata/MapData.h"
#include "game/tools/LevelLauncher.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

class HeadlessDrawTest : public ::testing::Test {
 protected:
  void TearDown() override {
    game::MapData::main.reset();
    game::MapData::dicServerGameData.clear();
    game::MapData::dicArrayServerMapData.clear();
  }

  // Level 1 with seed 9 for `frames` frames, capturing frame `capture` when given; the frames drawn.
  uint64_t Run(bool drawEveryFrame, uint64_t frames, std::optional<uint64_t> capture, const std::string& shot) {
    testing_support::TempDir data;
    engine::EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = drawEveryFrame;
    o.seed = 9;
    o.dataDir = data.path();
    o.assetRoots = {SWEETMATCH_BUILD_ASSETS};
    engine::Engine eng(o);
    std::string error;
    EXPECT_TRUE(game::LevelLauncher::Start(eng, 1, "", error)) << error;
    if (capture) eng.renderer().captureFrame(*capture, dir / shot);
    eng.run(frames);
    if (capture) EXPECT_EQ(eng.renderer().captureResult(), std::optional<bool>(true));
    return eng.renderer().framesDrawn();
  }

  testing_support::TempDir dir;
};

TEST_F(HeadlessDrawTest, OnlyTheCapturedFrameIsDrawnAndItIsTheFrameDrawingEveryFrameShows) {
  EXPECT_EQ(Run(true, 45, 40, "every.png"), 45u);
  EXPECT_EQ(Run(false, 45, 40, "due.png"), 1u);
  EXPECT_EQ(Run(false, 45, std::nullopt, ""), 0u);
  const std::string every = testing_support::readFile(dir / "every.png");
  EXPECT_GT(every.size(), 20000u) << "a board, not a blank frame";
  EXPECT_TRUE(every == testing_support::readFile(dir / "due.png")) << "the due frame differs from the one drawn every frame";

  // The program's headless screenshot is that same frame.
  const auto program = testing_support::program("sweetmatch");
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "the program is not built";
  testing_support::TempDir data;
  const auto run = testing_support::runProgram(testing_support::quoted(program) + " --headless --level 1 --seed 9 --frames 40" +
                                               " --data-dir " + testing_support::quoted(data.path()) +
                                               " --screenshot " + testing_support::quoted(dir / "program.png"));
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_TRUE(every == testing_support::readFile(dir / "program.png")) << "the program's frame differs";
}

}  // namespace
