/*
 * Runs the game from its first scene and checks what startup leaves behind: settings and language
 * read, the lobby shown, shared pools kept across scene changes, build texts filled in. Tests that
 * need the lobby call startGame() and poll lobbyShown() through runUntil, because scenes load over
 * several frames. The last test launches the built program as a separate process and looks at
 * pixels of the screenshot it writes.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "game/foundation/BuildNumber.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/IRVManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SceneFirstLoad.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/UIManager.h"
#include "support/TempDir.h"

using namespace game;

namespace {

class StartupTest : public foundation_test::GameSceneFixture {
 protected:
  // The manager may not exist yet while startup is being polled, hence the null check. A lobby
  // whose loading flag is still up does not count as shown.
  bool lobbyShown() {
    auto* s = SceneControlManager::InstanceOrNull();
    return s && s->CurrentSceneType == SceneType::Lobby && !s->IsLoadingScene;
  }
};

// Empty text is rejected explicitly, since all_of alone would accept it. The lambda takes unsigned
// char because isdigit is undefined for negative char values.
bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

TEST_F(StartupTest, FirstSceneReadsTheSettingsAndHandsOverToTheLobby) {
  // Settings and frame rate are static state, so both get known values first; what is read after
  // startup then comes from this run.
  GlobalSetting::ConfigData = ConfigJson();
  engine::Application::setTargetFrameRate(30);
  startGame();
  frames(2);
  EXPECT_EQ(engine::Application::targetFrameRate(), GlobalSetting::FPS);
  EXPECT_EQ(GlobalSetting::ConfigData.AppVersion, "1.0.0") << "read from config.json.android";
  EXPECT_EQ(GlobalSetting::ConfigData.AppVersionNumber, 100000);
  EXPECT_EQ(ServerDataTable::Instance()->GetLangValue("EPISODE_NAME_1"), "Candy Meadow")
      << "the language table of the device language";
  // Two frames in, the first scene already counts as the old one, even if the lobby is still
  // loading.
  EXPECT_EQ(SceneControlManager::Instance()->OldSceneType, SceneType::FirstLoad);

  ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
  EXPECT_EQ(engine::World::current().findObjectOfType<SceneFirstLoad>(true), nullptr) << "the first root goes";
  EXPECT_NE(engine::World::current().findObjectOfType<PopupManager>(), nullptr) << "the popup layer stays";
  EXPECT_NE(engine::World::current().findObjectOfType<UIManager>(), nullptr);
  EXPECT_NE(SceneControlManager::Instance()->sceneChangeLoading, nullptr);
  EXPECT_EQ(IRVManager::CurrentNetStatus(), IRVManager::NetStatus::Verified);
  EXPECT_EQ(static_cast<int>(IRVManager::CurrentNetStatus()), 4);
}

TEST_F(StartupTest, SharedPoolsArriveWithTheFirstLevelAndStay) {
  startGame();
  ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
  // Reaching the lobby makes neither shared pool; loading a level does, and both then outlive that
  // level.
  EXPECT_FALSE(PoolManager::IsEnablePoolGameBlocks());
  EXPECT_FALSE(PoolManager::IsEnablePoolGameEffect());
  auto* scenes = SceneControlManager::Instance();
  scenes->LoadScene(SceneType::Game);
  ASSERT_TRUE(runUntil([&] { return !scenes->IsLoadingScene; }));
  EXPECT_TRUE(PoolManager::IsEnablePoolGameBlocks());
  EXPECT_TRUE(PoolManager::IsEnablePoolGameEffect());
  EXPECT_NE(PoolManager::PoolGameBlocks(), nullptr);
  EXPECT_TRUE(engine->pools().contains(PoolManager::kGamePlaying)) << "made by the level scene as it shows";
  scenes->LoadScene(SceneType::Lobby);
  ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
  EXPECT_TRUE(PoolManager::IsEnablePoolGameBlocks());
  EXPECT_TRUE(PoolManager::IsEnablePoolGameEffect());
  EXPECT_FALSE(engine->pools().contains(PoolManager::kGamePlaying)) << "it goes with the level scene";
}

TEST_F(StartupTest, BuildTextsComeFromTheRepository) {
  BuildNumber::ResetForTests();
  ASSERT_TRUE(engine::Resources::hasText("revision")) << "written into the build's assets at build time";
  EXPECT_TRUE(allDigits(BuildNumber::GetSVNRevision())) << BuildNumber::GetSVNRevision();
  EXPECT_TRUE(allDigits(BuildNumber::GetJenkinsBuildVersion())) << BuildNumber::GetJenkinsBuildVersion();
  std::string hash = BuildNumber::GetGitLashHash();
  // Accepts either the word for no known hash or a full Git hash of 40 lower-case hex digits.
  EXPECT_TRUE(hash == "unknown" || (hash.size() == 40 && hash.find_first_not_of("0123456789abcdef") == std::string::npos))
      << hash;
  EXPECT_NE(BuildNumber::GetSVNRevisionDate(), "1/1/0001 0:00:00") << "the revision text carries its date";
}

// The program itself, headless: after 200 frames of a first run the lobby offers the day's free spin.
TEST(ProgramTest, HeadlessScreenshotShowsTheLobbyWithTheDailySpin) {
  std::filesystem::path exe = std::filesystem::path(SWEETMATCH_BIN_DIR) / "sweetmatch";
  if (!std::filesystem::exists(exe)) GTEST_SKIP() << "the program is not built";
  testing_support::TempDir dir;
  std::filesystem::path png = dir.path() / "lobby.png";
  // The fresh data folder makes this a first run and the fixed seed keeps the picture repeatable.
  // Both output streams go to a file in the same temporary folder.
  std::string cmd = exe.string() + " --headless --frames 200 --seed 7 --data-dir " + (dir.path() / "data").string() +
                    " --screenshot " + png.string() + " > " + (dir.path() / "out.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 puts the bytes in memory as R, G, B, A on every platform, which the pixel reader relies
  // on. The result is a new surface, so the loaded one can be freed.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  auto pixel = [s](int x, int yFromTop) {
    // Rows are pitch bytes apart, which may be more than width times 4. Pixel (30, 600) starts at
    // byte 600 * pitch + 120.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + yFromTop * s->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(s->w, 640);
  EXPECT_EQ(s->h, 1136);
  auto panel = pixel(30, 600), button = pixel(200, 714);  // left of the free spin's label
  // The bounds are loose on purpose of telling colours apart: cream needs strong red and blue, the
  // button needs green above 150 with red below it.
  EXPECT_GT(panel[0], 220) << "the spin's cream panel, not the backdrop";
  EXPECT_GT(panel[2], 160);
  EXPECT_GT(button[1], 150) << "the green free-spin button";
  EXPECT_LT(button[0], 150);
  SDL_FreeSurface(s);
}
