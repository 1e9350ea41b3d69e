/*
 * Checks two game classes against an HTTP server inside the test process: LogReporterToParse,
 * which posts logged exceptions, and FacebookManager, which downloads profile pictures into a file
 * cache. The server's handlers run on its own threads and put each request into a Sink, while the
 * tests step frames and sleep in between, so that both the game loop and the network get time.
 * Addresses are built from the port the server reports. The last test only builds picture URLs and
 * needs neither server nor engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/bridges/FacebookManager.h"
#include "game/bridges/LogReporterToParse.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using namespace game;

namespace {

// Records what arrives, on the server's thread.
struct Sink {
  // Guards the list, which handlers append to while the test thread asks for the count.
  std::mutex m;
  std::vector<httplib::Request> got;
  void keep(const httplib::Request& r) {
    std::lock_guard lock(m);
    got.push_back(r);
  }
  size_t count() {
    std::lock_guard lock(m);
    return got.size();
  }
};

class NetFixture : public testing_support::EngineFixture {
 protected:
  // Alternates frames with real sleeps: frames let the game pick up replies, sleeps let the server
  // answer. The default of 20 rounds takes at least 100 ms.
  void settle(int n = 20) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
};

class CrashReportTest : public NetFixture {
 protected:
  void TearDown() override {
    // These fields are static and would leave the reporter configured for later tests.
    LogReporterToParse::host = LogReporterToParse::parseAppID = LogReporterToParse::parseAPIKey = "";
    NetFixture::TearDown();
  }
  LogReporterToParse* reporter() {
    // Plain http is accepted here because the host is the local machine; with another host the
    // same scheme keeps the reporter off.
    LogReporterToParse::host = "http://127.0.0.1:" + std::to_string(server.port());
    LogReporterToParse::parseAppID = std::string(40, 'a');
    LogReporterToParse::parseAPIKey = std::string(40, 'k');
    return LogReporterToParse::instance();
  }
  // Declared before the server, and so destroyed after it, because the server's handler writes
  // into it.
  Sink sink;
  testing_support::LoopbackServer server{[this](httplib::Server& s) {
    s.Post(LogReporterToParse::kPath, [this](const httplib::Request& r, httplib::Response& res) {
      sink.keep(r);
      res.set_content("{}", "application/json");
    });
  }};
};

}  // namespace

TEST_F(CrashReportTest, AnExceptionPostsOneRecordAndOtherLogsNothing) {
  auto* r = reporter();
  ASSERT_TRUE(r->active());
  engine::Log::warning("a warning");
  engine::Log::error("an error");
  // A negative check needs real time too: five rounds give a wrongly sent report at least 25 ms to
  // arrive.
  settle(5);
  EXPECT_EQ(sink.count(), 0u);
  // The two Chinese characters take six bytes in UTF-8 but come back as two question marks, one
  // per character.
  engine::Log::exception("boom in 甜蜜 level");
  settle();
  ASSERT_EQ(sink.count(), 1u);
  const auto& req = sink.got[0];
  EXPECT_EQ(req.get_header_value("X-Parse-Application-Id"), std::string(40, 'a'));
  EXPECT_EQ(req.get_header_value("X-Parse-REST-API-Key"), std::string(40, 'k'));
  EXPECT_EQ(req.get_header_value("Content-Type"), "application/json");
  // ordered_json keeps the keys as they were sent; plain json would sort them and hide a different
  // order.
  auto body = nlohmann::ordered_json::parse(req.body);
  std::vector<std::string> keys;
  for (auto& [k, v] : body.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"AppName", "AppVersion", "CCID", "Device", "DeviceUniqueKey", "ExceptionLog",
                                            "OS", "UID", "UserName"}));
  EXPECT_EQ(body["ExceptionLog"], "Exception boom in ?? level\n");
  EXPECT_EQ(body["UID"], "") << "no player yet";
  EXPECT_EQ(body["UserName"], "");
  EXPECT_FALSE(body["DeviceUniqueKey"].get<std::string>().empty());
  r->SetUserInfo("1001", "Lily");
  // The text differs from the first one, since a repeated fault is not sent again.
  engine::Log::exception("second");
  settle();
  ASSERT_EQ(sink.count(), 2u);
  EXPECT_EQ(nlohmann::json::parse(sink.got[1].body)["UID"], "1001");
}

TEST_F(CrashReportTest, AnExceptionRaisedEveryFrameIsSentOnceAndAFloodIsCapped) {
  reporter();
  for (int i = 0; i < 100; ++i) {
    engine::Log::exception("the same fault");
    frames(1);
  }
  settle();
  EXPECT_EQ(sink.count(), 1u);
  for (int i = 0; i < 20; ++i) engine::Log::exception("fault " + std::to_string(i));
  settle();
  // The total includes the earlier record, so kReportsPerWindow minus one of the 20 distinct
  // faults get through.
  EXPECT_EQ(sink.count(), static_cast<size_t>(LogReporterToParse::kReportsPerWindow));
}

TEST_F(CrashReportTest, WithoutTheDeploymentsServiceOrOverPlainHttpItStaysOff) {
  struct Case {
    const char* host;
    const char* key;
  };
  // Each case spoils one condition and keeps the rest: no host, no key, or plain http to a host
  // other than the local machine.
  const Case cases[] = {{"", "k"}, {"https://crash.example", ""}, {"http://crash.example", "k"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    start();
    LogReporterToParse::host = c.host;
    LogReporterToParse::parseAppID = "a";
    LogReporterToParse::parseAPIKey = c.key;
    EXPECT_FALSE(LogReporterToParse::instance()->active());
  }
}

namespace {

class PictureCacheTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // A real image from the build is needed, because the downloaded bytes have to decode into a
    // texture.
    auto png = engine::AtomicFile::read(std::filesystem::path(SWEETMATCH_BUILD_ASSETS) / "sprites/icon_coin.png");
    ASSERT_TRUE(png);
    picture = *png;
    manager = FacebookManager::Instance();
  }
  engine::RawImage* target(const std::string& name) {
    auto* go = engine::GameObject::create(name);
    go->addComponent<engine::RectTransform>();
    return go->addComponent<engine::RawImage>();
  }
  std::string url(const std::string& id) { return "http://127.0.0.1:" + std::to_string(server.port()) + "/" + id; }

  // The handler reads this on a server thread; SetUp fills it before a test asks for a picture.
  std::string picture;
  FacebookManager* manager = nullptr;
  Sink sink;
  testing_support::LoopbackServer server{[this](httplib::Server& s) {
    s.Get(R"(/(\w+))", [this](const httplib::Request& r, httplib::Response& res) {
      // Recorded before the delay, so two overlapping downloads would both be counted before the
      // first picture is delivered.
      sink.keep(r);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      res.set_content(picture, "image/png");
    });
  }};
};

}  // namespace

TEST_F(PictureCacheTest, DownloadsRunOneAtATimeAndFillTheCache) {
  auto* a = target("A");
  auto* b = target("B");
  manager->ReserveDownloadProfileImage("111", url("111"), a);
  manager->ReserveDownloadProfileImage("222", url("222"), b);
  bool sawFirstAlone = false;
  // Up to 200 rounds of at least 2 ms leave 400 ms or more for two answers that are held back 30
  // ms each.
  for (int i = 0; i < 200 && (!a->texture() || !b->texture()); ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (a->texture() && !b->texture() && sink.count() == 1) sawFirstAlone = true;
  }
  ASSERT_TRUE(a->texture());
  ASSERT_TRUE(b->texture());
  EXPECT_TRUE(sawFirstAlone) << "the second waits for the first";
  EXPECT_EQ(sink.got[0].path, "/111");
  const auto dir = engine::Application::persistentDataPath();
  // The cache file is named .jpg whatever the format is; here it holds PNG bytes unchanged.
  EXPECT_EQ(engine::AtomicFile::read(dir / "111.jpg"), picture) << "the bytes as received";

  auto* again = target("Again");
  manager->ReserveDownloadProfileImage("111", url("111"), again);
  settle(30);
  EXPECT_TRUE(again->texture());
  EXPECT_EQ(sink.count(), 2u) << "a cached id is read from its file";
}

TEST_F(PictureCacheTest, ACancelledTargetGetsNothingAndOutsideIdsStayInTheFolder) {
  auto* a = target("A");
  manager->ReserveDownloadProfileImage("333", url("333"), a);
  // No frame runs between the reservation and its cancellation, so the download is dropped before
  // a request goes out.
  manager->CancelReserveDownloadProfileImage(a);
  settle(30);
  EXPECT_FALSE(a->texture());
  EXPECT_EQ(sink.count(), 0u);
  EXPECT_FALSE(std::filesystem::exists(engine::Application::persistentDataPath() / "333.jpg"));

  // Only the digits of an id go into the file name: "../../etc/4x2" becomes 42, and an id without
  // digits gives an empty path.
  EXPECT_EQ(FacebookManager::CachePath("../../etc/4x2"),
            (engine::Application::persistentDataPath() / "42.jpg").string());
  EXPECT_EQ(FacebookManager::CachePath("../passwd"), "");
}

TEST(FacebookPictureUrlTest, TheQueryAlwaysCarriesTheToken) {
  FacebookManager::graphHost = "https://graph.example";
  FacebookManager::fbAccessToken = "TOKEN";
  // The bare g opens the query, so each later part can start with &. Absent sizes are left out and
  // not sent as zero.
  EXPECT_EQ(FacebookManager::GetPictureURL("42", 100, 100), "https://graph.example/42/picture?g&width=100&height=100&access_token=TOKEN");
  EXPECT_EQ(FacebookManager::GetPictureURL("42", std::nullopt, std::nullopt), "https://graph.example/42/picture?g&access_token=TOKEN");
  EXPECT_EQ(FacebookManager::GetPictureURL("7", std::nullopt, 50, "square"), "https://graph.example/7/picture?g&height=50&type=square&access_token=TOKEN");
  // The fields are static, and this test has no fixture to reset them.
  FacebookManager::graphHost.clear();
  FacebookManager::fbAccessToken.clear();
}
