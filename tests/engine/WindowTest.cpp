// Runs the real program, headless and in a window on a virtual X display, and looks at the
// screenshot it takes of its own frame.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Color.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kProgram = testing_support::program("sweetmatch");
const engine::Color kBackdrop = engine::Color::rgba8(0x2a, 0x1a, 0x3a);

bool onPath(const std::string& tool) {
  std::string cmd = "command -v " + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

using testing_support::quoted;
using testing_support::ProgramRun;
using testing_support::runProgram;

struct Picture {
  int w = 0, h = 0;
  size_t colours = 0;
  double backdropShare = 0;
};

Picture look(const std::filesystem::path& file) {
  Picture p;
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  p.w = s->w;
  p.h = s->h;
  std::set<uint32_t> seen;
  size_t backdrop = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      auto* px = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4;
      seen.insert(uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2]);
      backdrop += px[0] == kBackdrop.r8() && px[1] == kBackdrop.g8() && px[2] == kBackdrop.b8();
    }
  p.colours = seen.size();
  p.backdropShare = static_cast<double>(backdrop) / (static_cast<double>(s->w) * s->h);
  SDL_FreeSurface(s);
  return p;
}

class ProgramScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kProgram)) << kProgram << " is not built; build the sweetmatch target";
  }
  // The developer scene when the program has it, so the picture has something on it.
  std::string sceneArgument() {
    ProgramRun r = runProgram(quoted(kProgram) + " --headless --frames 1 --scene EngineDemo --data-dir " + quoted(dir / "probe"));
    return r.code == 0 ? " --scene EngineDemo" : "";
  }
  void expectDrawn(const Picture& p, bool withScene) {
    ASSERT_GT(p.w, 0) << "the screenshot is not a readable PNG";
    if (withScene) {
      EXPECT_GT(p.colours, 10u) << "the scene drew nothing";
      EXPECT_LT(p.backdropShare, 0.99);
    } else {
      // Only the first scene's empty root: the frame is the renderer's backdrop, not a blank window.
      EXPECT_GT(p.backdropShare, 0.99);
    }
  }
  testing_support::TempDir dir;
};

TEST_F(ProgramScreenshotTest, HeadlessRunWritesTheLastFrame) {
  std::string scene = sceneArgument();
  auto file = dir / "shots" / "headless.png";
  ProgramRun r = runProgram(quoted(kProgram) + " --headless --frames 5 --screenshot " + quoted(file) + " --data-dir " +
                  quoted(dir / "data") + scene);
  ASSERT_EQ(r.code, 0) << r.out;
  Picture p = look(file);
  EXPECT_EQ(p.w, 640);
  EXPECT_EQ(p.h, 1136);
  expectDrawn(p, !scene.empty());

  // A file that cannot be written is an error, not a silent success.
  std::ofstream(dir / "blocker") << "x";
  r = runProgram(quoted(kProgram) + " --headless --frames 2 --screenshot " + quoted(dir / "blocker" / "x.png") +
              " --data-dir " + quoted(dir / "data"));
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("screenshot"), std::string::npos) << r.out;
}

TEST_F(ProgramScreenshotTest, ADisplayThatDoesNotAnswerFallsBackToHeadlessAndSaysSo) {
  // A display set but dead: SDL would quietly pick its offscreen driver and show a window to nobody.
  ProgramRun r = runProgram("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 " + quoted(kProgram) +
                            " --frames 3 --data-dir " + quoted(dir / "data"));
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("running headless"), std::string::npos) << r.out;
}

TEST_F(ProgramScreenshotTest, WindowUnderVirtualDisplayShowsAFrame) {
  if (!onPath("xvfb-run") || !onPath("Xvfb") || !onPath("xauth"))
    GTEST_SKIP() << "Xvfb is not installed (Debian packages xvfb and xauth); the window test needs a virtual display";
  std::string scene = sceneArgument();
  auto file = dir / "window.png";
  // About a second of frames at 30 per second in a real SDL window on a private X display. In a sanitizer
  // build the leak check is off for this run: the display's drivers keep allocations past exit.
  ProgramRun r = runProgram("ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a -s '-screen 0 1024x1400x24' " + quoted(kProgram) +
                      " --frames 30 --screenshot " +
                  quoted(file) + " --data-dir " + quoted(dir / "data") + scene);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out.find("running headless"), std::string::npos) << "no window was opened:\n" << r.out;
  Picture p = look(file);
  EXPECT_GT(p.h, p.w) << "the window is portrait";
  expectDrawn(p, !scene.empty());
}

}  // namespace
