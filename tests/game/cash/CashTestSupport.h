#pragma once
// The cash client against a real cash server: the server runs on a loopback port with its own folder and
// database; the client runs in a private headless engine whose data folder holds its settings.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/WechatManager.h"
#include "game/cash/activities/LevelRedData.h"
#include "game/cash/activities/QuizData.h"
#include "game/cash/activities/RaidersData.h"
#include "game/cash/activities/ScratchCardData.h"
#include "game/cash/activities/ShareData.h"
#include "game/cash/activities/SignData.h"
#include "game/cash/activities/WheelData.h"
#include "game/cash/screens/ButtonRedPacket.h"
#include "game/cash/services/BuffTimeMgr.h"
#include "game/cash/services/CashServiceComponents.h"
#include "game/cash/services/DataManager.h"
#include "game/cash/services/FunctionLimitData.h"
#include "game/cash/services/HttpHelper.h"
#include "game/cash/services/HttpHelperItem.h"
#include "game/cash/services/LocalSaveMgr.h"
#include "game/cash/services/NGlobalKeyValue.h"
#include "game/cash/services/ProfitDataMgr.h"
#include "game/cash/services/RedPacketData.h"
#include "game/foundation/DateTime.h"
#include "server/CashServer.h"
#include "server/DefaultConfig.h"
#include "server/ServerLog.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cash_client_test {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
inline const std::string kPassword = "maple_snowflake";

// The cash layer keeps its stores in static fields: every test starts a run of its own.
// Log lines holding the text.
template <class Capture>
int CountLines(const Capture& log, const std::string& part) {
  int n = 0;
  for (const auto& l : log.lines)
    if (l.find(part) != std::string::npos) ++n;
  return n;
}

inline void ResetCashStatics() {
  using namespace game;
  FunctionLimitData::Reset();
  DataManager::Reset();
  LocalSaveMgr::isDataBack = false;
  BuffTimeMgr::Unload();
  ProfitDataMgr::Reset();
  WheelData::Reset();
  QuizData::Reset();
  RaidersData::Reset();
  ScratchCardData::Reset();
  SignData::Reset();
  ShareData::Reset();
  NGlobalKeyValue::Reset();
  // The chat-app kit as the desktop stand-in leaves it: installed and initialised.
  WechatManager::ResetForTests();
  WechatManager::isWechatInit = true;
  WechatManager::isWechatInstalled = true;
  ButtonRedPacket::SetActiveButton(false);
  RedPacketData::SetDefaultAdsList();
  HttpHelper::timeoutSeconds = 20;
  HttpHelper::poolItemList.clear();
  DateTime::SetClockForTests(std::nullopt);
}

// A loopback port nobody listens on right now.
inline int FreePort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

// A real cash server on a fixed loopback port (so it can be stopped and started again at the same address).
class ServerUnderTest {
 public:
  ServerUnderTest() : port_(FreePort()) {
    cash::ServerLog::setEnabled(false);
    config = cash::DefaultConfig::make(kPassword, port_);
    config["database"] = (dir_ / "cash.db").string();
  }
  ~ServerUnderTest() {
    stop();
    cash::ServerLog::setEnabled(true);
  }
  bool start() {
    stop();
    server_ = clock ? std::make_unique<cash::CashServer>(cash::ServerConfig::parse(config, dir_.path()), clock)
                    : std::make_unique<cash::CashServer>(cash::ServerConfig::parse(config, dir_.path()));
    return server_->start() == port_;
  }
  void stop() { server_.reset(); }
  bool running() const { return server_ != nullptr; }
  int port() const { return port_; }
  std::string serverListUrl() const { return cash::DefaultConfig::serverListUrl(port_); }
  cash::CashServer& server() { return *server_; }
  // The player's balance as the server keeps it.
  std::int64_t balance(std::int64_t playerId) {
    auto player = server_->services().store->findPlayer(playerId);
    return player ? player->score : -1;
  }

  OrderedJson config;
  // The server's clock; the system's when not set.
  std::shared_ptr<const cash::Clock> clock;

 private:
  testing_support::TempDir dir_;
  int port_;
  std::unique_ptr<cash::CashServer> server_;
};

class CashClientFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    ResetCashStatics();
    EngineFixture::SetUp();
    game::registerCashServiceComponents();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ResetCashStatics();
  }

  // The client's settings file and attribution status, as the run command and the attribution kit leave them.
  void WriteSettings(const std::string& serverListUrl, const std::string& password = kPassword,
                     const Json& extra = Json::object()) {
    Json settings = {{"password", password}, {"serverListUrl", serverListUrl}};
    for (auto it = extra.begin(); it != extra.end(); ++it) settings[it.key()] = it.value();
    std::ofstream(dataDir.path() / "cash.json") << settings.dump();
  }
  void SetAttribution(const std::string& status) { engine->prefs().setString("_AF_STATUS", status); }

  game::RedPacketData* StartClient() {
    auto* client = engine::GameObject::create("RedPacketData")->addComponent<game::RedPacketData>();
    client->isPrintLog = true;
    return client;
  }

  // Runs frames (at the fixture's fixed frame time) until the condition holds or the wall-clock time is up.
  bool PumpUntil(const std::function<bool()>& done, double wallSeconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine->frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Every request the client has sent has been answered.
  static bool Idle() {
    for (auto& item : game::HttpHelper::poolItemList)
      if (item && !item->isDone) return false;
    return engine::HttpClient::current().pending() == 0;
  }
  bool Settle(double wallSeconds = 15) { return PumpUntil(Idle, wallSeconds); }
  // Settles with the game clock stopped, so however long the server takes (a loaded machine), no game timer
  // moves on meanwhile: for tests that count game seconds.
  bool SettleFrozen(double wallSeconds = 15) {
    const float scale = engine::Time::timeScale();
    engine::Time::setTimeScale(0);
    const bool idle = Settle(wallSeconds);
    engine::Time::setTimeScale(scale);
    return idle;
  }
  // Game seconds at the fixture's frame rate, answering the requests they send on the way.
  void PlaySeconds(double seconds) {
    RunSeconds(seconds);
    Settle();
  }
  void RunSeconds(double seconds) { frames(static_cast<int>(seconds * engine->runtime().targetFrameRate() + 0.5)); }
  bool LoggedIn(game::RedPacketData* client) {
    return PumpUntil([client] { return client->isLogin; }) && Settle();
  }
  // A client that found its server through the server-list address and logged in.
  game::RedPacketData* LogIn(const std::string& serverListUrl) {
    WriteSettings(serverListUrl);
    SetAttribution("Organic");
    game::RedPacketData* client = StartClient();
    EXPECT_TRUE(LoggedIn(client));
    return client;
  }
};

}  // namespace cash_client_test
