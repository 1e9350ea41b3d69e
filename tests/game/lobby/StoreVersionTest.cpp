/*
 * Covers the check that compares the running version with the one on the store page and announces
 * a newer one with a banner. Comparing and page searching are tested as plain functions; the rest
 * runs the lobby against a loopback server whose address is written into a settings file. The
 * server answers from the fixture's fields, so a test sets them before startLobby(). The answer
 * arrives over a real connection, so the waiting loops let real time pass between frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "LobbyGameFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/lobby/BannerManager.h"
#include "game/lobby/BannerUpdateNotification.h"
#include "game/lobby/MarketVersionChecker.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

using namespace game;
using VS = MarketVersionChecker::VersionState;

TEST(StoreVersionCompareTest, OnlyANewerStoreVersionOfThreePartsIsAnUpdate) {
  struct Case {
    const char* current;
    const char* store;
    VS state;
  };
  // The state describes the installed version, so OldVersion means an update exists. Parts compare
  // as numbers: "1.2.10" beats "1.2.3" because 10 > 3, although as text it would sort lower.
  // "1.x.4" reads as 1.0.4, older than 1.2.3 but newer than 1.0.3. A fourth part is ignored, and
  // fewer than three on either side gives None.
  const Case cases[] = {
      {"1.2.3", "1.2.10", VS::OldVersion},       {"1.2.3", "1.3.0", VS::OldVersion},
      {"1.2.3", "2.0.0", VS::OldVersion},        {"1.3.0", "1.2.9", VS::None},
      {"1.2.3", "1.2.3", VS::EqualMarketVersion}, {"1.2.3", "1.2.3.9", VS::EqualMarketVersion},
      {"1.2", "1.2.4", VS::None},                {"1.2.3", "1.2", VS::None},
      {"1.2.3", "1.x.4", VS::None},  // a part that is not a number counts as 0
      {"1.0.3", "1.x.4", VS::OldVersion},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MarketVersionChecker::Compare(c.current, c.store), c.state) << c.current << " / " << c.store;
}

TEST(StoreVersionCompareTest, TheStorePageIsSearchedPlainlyForItsVersion) {
  // An earlier span with the same class holds a date, so the search must start from the "Current
  // Version" label and not from the first matching span.
  const std::string page = "<html>... Updated</div><span class=\"htlgb\">May 1</span> ... Current Version</div>"
                           "<span class=\"htlgb\"><div><span class=\"htlgb\">1. 2. 4</span></div></span> ...</html>";
  EXPECT_EQ(MarketVersionChecker::FindVersionInPage(page), "1.2.4") << "blanks after the dots are dropped";
  EXPECT_EQ(MarketVersionChecker::FindVersionInPage("Current Version</div><p>2.0.0</p>"), std::nullopt);
  EXPECT_EQ(MarketVersionChecker::FindVersionInPage("no version here"), std::nullopt);
  // A large page with many near-misses ends at once and finds the one real entry at its end.
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "Current Version</div><span x><div>";
  // The attributes differ from the other page on purpose: the nesting of the tags after the label
  // matters, not the class name.
  big += "Current Version</div><span a=\"b\"><div><span c>3.1.0</span></div>";
  EXPECT_EQ(MarketVersionChecker::FindVersionInPage(big), "3.1.0");
}

namespace {

// The game with a store page served on a loopback port.
class StoreVersionTest : public lobby_test::LobbyGameFixture {
 protected:
  StoreVersionTest()
      : server_([this](httplib::Server& s) {
          s.Get("/store/apps/details", [this](const httplib::Request& q, httplib::Response& r) {
            askedFor_ = q.get_param_value("id");
            r.set_content(std::string(padding_, ' ') + "<div>Current Version</div><span class=\"htlgb\"><div><span class=\"htlgb\">" + storeVersion_ +
                              "</span></div></span>",
                          "text/html");
          });
        }) {
    // Written in the constructor body, when the server member already exists and can supply its
    // address, and before SetUp() runs.
    std::filesystem::create_directories(settings_.path() / "Config");
    std::ofstream(settings_.path() / "Config/StoreSettings.json")
        << "{\"DetailsPageURL\": \"" << server_.url("/store/apps/details?id=") << "\"}";
  }
  std::vector<std::filesystem::path> assetRoots() const override {
    auto roots = LobbyGameFixture::assetRoots();
    // Placed ahead of the usual roots so that this settings file is found in place of the shipped
    // one.
    roots.insert(roots.begin(), settings_.path());
    return roots;
  }
  // Frames with real time passing, until the check has an answer.
  bool waitForTheCheck() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      engine->frame();
      auto* checker = UIManager::Instance()->VersionChecker.get();
      // The checker may not exist yet in the first frames, hence the null test before its flag is
      // read.
      if (checker && checker->storeVersionReady) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  BannerUpdateNotification* banner() { return engine::World::current().findObjectOfType<BannerUpdateNotification>(); }

  // The fields the handler reads are declared before server_, so they are built before it and
  // destroyed after it.
  std::string storeVersion_ = "1.0.1";
  size_t padding_ = 0;
  std::string askedFor_;
  testing_support::LoopbackServer server_;
  testing_support::TempDir settings_;
};

}  // namespace

TEST_F(StoreVersionTest, ANewerStoreVersionSlidesTheUpdateBannerInAndOutAgain) {
  startLobby();
  ASSERT_TRUE(waitForTheCheck());
  auto* checker = UIManager::Instance()->VersionChecker.get();
  EXPECT_EQ(askedFor_, engine::Application::identifier()) << "the page of this application";
  EXPECT_EQ(checker->GetStoreVersion(), "1.0.1");
  EXPECT_EQ(checker->CurrentVersionState, VS::OldVersion);
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(BannerManager::Instance()->OpenedBannerCount, 1);
  frames(1);
  engine::Transform& view = banner()->ObjectMainView->transform();
  // A frame advances 0.02 s, so 20 frames make 0.4 s.
  frames(20);  // 0.4 s: fully in
  EXPECT_NEAR(view.localPosition().y, -55.0f, 0.5f);
  EXPECT_TRUE(banner()->isShowing);
  frames(100);  // 2.4 s: leaving
  EXPECT_FALSE(banner()->isShowing);
  frames(12);
  // Still on its way out: the view is above its resting height but the banner exists. The
  // reference to its transform is not used after this, since the banner is gone two steps later.
  EXPECT_GT(view.localPosition().y, -55.0f);
  frames(12);  // 2.85 s: gone
  frames(1);
  EXPECT_EQ(banner(), nullptr);
  EXPECT_EQ(BannerManager::Instance()->OpenedBannerCount, 0);
}

TEST_F(StoreVersionTest, TheSameOrAnOlderStoreVersionShowsNothing) {
  storeVersion_ = "0.9.9";
  startLobby();
  ASSERT_TRUE(waitForTheCheck());
  EXPECT_EQ(UIManager::Instance()->VersionChecker->CurrentVersionState, VS::None);
  EXPECT_EQ(banner(), nullptr);
}

TEST_F(StoreVersionTest, AStorePageFarLargerThanAnyRealOneIsNotRead) {
  // The padding alone equals the limit, so the markup after it takes the page over.
  padding_ = MarketVersionChecker::kMaxStorePageBytes;
  bool refused = false;
  // Subscribed before the lobby starts, so the line cannot be missed, and removed before the
  // checks because the hook refers to a local variable.
  int hook = engine::Log::subscribe([&](engine::LogLevel, const std::string& line) {
    if (line.find("store page not read") != std::string::npos) refused = true;
  });
  startLobby();
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!refused && std::chrono::steady_clock::now() < end) {
    engine->frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  engine::Log::unsubscribe(hook);
  EXPECT_TRUE(refused);
  EXPECT_FALSE(UIManager::Instance()->VersionChecker->storeVersionReady);
}

namespace {
// Uses the plain fixture without the loopback settings, so the shipped configuration applies.
class ShippedStoreSettingsTest : public lobby_test::LobbyGameFixture {};
}  // namespace

TEST_F(ShippedStoreSettingsTest, WithoutAStorePageTheVersionIsNeverAskedFor) {
  startLobby();
  // 80 frames of 0.02 s are 1.6 s, past that second, so an empty request list does not just mean
  // the check has yet to start.
  frames(80);  // the interface manager starts the check a second after it starts
  ASSERT_NE(UIManager::Instance()->VersionChecker.get(), nullptr);
  EXPECT_EQ(engine->http().pending(), 0u);
  EXPECT_EQ(UIManager::Instance()->VersionChecker->CurrentVersionState, VS::None);
}
