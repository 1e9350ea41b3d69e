// The cash client's start and session against the real cash server: server list, ban and version queries,
// login, heartbeat, and how it recovers from a lost session, maintenance, a ban, a time-out and a bad reply.
#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/kits/AttributionKit.h"
#include "engine/kits/Kits.h"
#include "game/cash/services/CashReply.h"
#include "support/LogCapture.h"
#include "tests/game/cash/CashProxy.h"
#include "tests/game/cash/CashTestSupport.h"

namespace cash_client_test {
namespace {

using game::RedPacketData;
using testing_support::LogCapture;

class CashSessionTest : public CashClientFixture {
 protected:
  ServerUnderTest server;
};

TEST_F(CashSessionTest, StartsUpLogsInAndBeatsOnItsOwn) {
  ASSERT_TRUE(server.start());
  WriteSettings(server.serverListUrl());
  SetAttribution("Organic");
  LogCapture log(engine::LogLevel::Debug);
  RedPacketData* client = StartClient();
  // The heartbeat's timer starts with the login's answer; the answers after it are waited for with the game
  // clock stopped, so the game seconds below are the timer's whatever the server's speed.
  ASSERT_TRUE(PumpUntil([client] { return client->isLogin; }));
  ASSERT_TRUE(SettleFrozen());

  EXPECT_EQ(client->_urlPrefix, cash::DefaultConfig::urlPrefix(server.port()));
  EXPECT_FALSE(client->isBan);
  ASSERT_TRUE(client->sid.has_value());
  EXPECT_GT(client->playerId, 0);
  EXPECT_TRUE(client->GetRedPacketEntry());
  EXPECT_TRUE(game::ButtonRedPacket::IsButtonActive());
  // The login event has been answered: the client shows the balance the server keeps.
  EXPECT_EQ(client->score, server.balance(client->playerId));
  EXPECT_GT(client->ScoreSessionIndex, 0);
  EXPECT_EQ(CountLines(log, "心跳"), 0) << "no heartbeat before its first second";

  RunSeconds(1.2);
  ASSERT_TRUE(SettleFrozen());
  EXPECT_EQ(CountLines(log, "心跳"), 1);
  // The heartbeat asked for the tasks and the announcements.
  EXPECT_NE(client->GetTaskData(2001), nullptr);
  EXPECT_FALSE(client->noticeList.empty());

  RunSeconds(355);
  ASSERT_TRUE(SettleFrozen());
  EXPECT_EQ(CountLines(log, "心跳"), 1) << "the next one comes 360 s after the first";
  RunSeconds(10);
  ASSERT_TRUE(SettleFrozen());
  EXPECT_EQ(CountLines(log, "心跳"), 2);
  EXPECT_TRUE(Idle());
}

TEST_F(CashSessionTest, WaitsForTheAttributionBeforeAskingForTheServerList) {
  ASSERT_TRUE(server.start());
  WriteSettings(server.serverListUrl());
  RedPacketData* client = StartClient();
  PlaySeconds(2);
  EXPECT_TRUE(game::HttpHelper::poolItemList.empty()) << "nothing sent without an attribution status";
  client->SendGetServerListRequest(true);
  EXPECT_TRUE(LoggedIn(client));
}

TEST_F(CashSessionTest, WithoutAServerTheLayerStaysClosedAfterFiveTries) {
  WriteSettings(server.serverListUrl());  // nothing listens there
  SetAttribution("Organic");
  LogCapture log(engine::LogLevel::Debug);
  RedPacketData* client = StartClient();
  PlaySeconds(60);
  const auto sent = engine::Kits::current().attribution().eventNames();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "请求服务器列表失败1"), 5) << "the first request and four retries 10 s apart";
  EXPECT_EQ(client->requestCount, 5);
  EXPECT_FALSE(client->GetRedPacketEntry());
  EXPECT_FALSE(game::ButtonRedPacket::IsButtonActive());
  // Moves are not sent anywhere without an address, and nothing stays busy.
  RedPacketData::SendPlayerEvent(100, 2002, 0, 1);
  EXPECT_TRUE(Idle());
}

TEST_F(CashSessionTest, ALostSessionLogsInAgainOnce) {
  ASSERT_TRUE(server.start());
  LogCapture log(engine::LogLevel::Debug);
  RedPacketData* client = LogIn(server.serverListUrl());
  const std::string oldSid = *client->sid;
  const int logins = CountLines(log, "请求登录红包返回");

  ASSERT_TRUE(server.start());  // sessions live in memory: every old sid is refused with -4
  for (int i = 0; i < 5; ++i) RedPacketData::SendPlayerEvent(100, 2002, 0, 1);
  ASSERT_TRUE(Settle());
  PlaySeconds(0.2);

  EXPECT_EQ(CountLines(log, "请求登录红包返回"), logins + 1);
  ASSERT_TRUE(client->sid.has_value());
  EXPECT_NE(*client->sid, oldSid);
  EXPECT_TRUE(client->isLogin);
  EXPECT_FALSE(client->isBanLogin);
  EXPECT_TRUE(Idle());
}

TEST_F(CashSessionTest, MaintenanceLastsForTheRun) {
  ASSERT_TRUE(server.start());
  RedPacketData* client = LogIn(server.serverListUrl());

  server.config["maintenance"]["enabled"] = true;
  ASSERT_TRUE(server.start());
  RedPacketData::SendPlayerEvent(100, 2002, 0, 1);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(client->WebMaintenanceStatus());
  EXPECT_FALSE(client->GetRedPacketEntry());
  EXPECT_FALSE(game::ButtonRedPacket::IsButtonActive());

  server.config["maintenance"]["enabled"] = false;
  ASSERT_TRUE(server.start());
  RedPacketData::SendPlayerEvent(100, 2002, 0, 1);
  client->SendGetTaskListRequest();
  PlaySeconds(400);
  EXPECT_TRUE(client->WebMaintenanceStatus());
  EXPECT_EQ(engine::HttpClient::current().pending(), 0u);
  for (auto& item : game::HttpHelper::poolItemList) EXPECT_TRUE(item->isDone);
}

TEST_F(CashSessionTest, ABannedLoginLastsForTheRun) {
  server.config["bannedDevices"] = Json::array({engine::Device::uniqueId()});
  ASSERT_TRUE(server.start());
  WriteSettings(server.serverListUrl());
  SetAttribution("Organic");
  LogCapture log(engine::LogLevel::Debug);
  RedPacketData* client = StartClient();
  ASSERT_TRUE(PumpUntil([client] { return client->isBanLogin; }));
  EXPECT_FALSE(client->isLogin);
  EXPECT_FALSE(client->GetRedPacketEntry());

  const int logins = CountLines(log, "请求登录红包返回");
  client->InitLogin(false);
  RedPacketData::SendPlayerEvent(100, 2001, 0, 1);
  PlaySeconds(30);
  EXPECT_EQ(CountLines(log, "请求登录红包返回"), logins);
  EXPECT_TRUE(client->isBanLogin);
}

TEST_F(CashSessionTest, ARequestThatTimesOutIsAFailedOne) {
  testing_support::LoopbackServer silent([](httplib::Server& s) {
    s.Post(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("{}", "application/json");
    });
  });
  game::HttpHelper::timeoutSeconds = 0.3;
  WriteSettings(silent.url(std::string(protocol::Endpoints::kServerListPath)));
  SetAttribution("Organic");
  RedPacketData* client = StartClient();
  ASSERT_TRUE(PumpUntil([client] { return client->requestCount == 1; }, 5));
  EXPECT_TRUE(Idle()) << "the timed-out request gave its item back";
  PlaySeconds(10.5);
  ASSERT_TRUE(PumpUntil([client] { return client->requestCount == 2; }, 5)) << "and was tried again 10 s later";
}

// A login reply that lacks one of its fields is refused whole: the client stays logged out, starts no
// heartbeat, and asks again like after a failed request (five times at most).
TEST_F(CashSessionTest, ALoginReplyMissingAFieldChangesNothing) {
  ASSERT_TRUE(server.start());
  CashProxy proxy(server.port(), [](const std::string& request, Json& reply) {
    if (request == "login.php") reply.erase("nickname");
  });
  WriteSettings(proxy.serverListUrl());
  SetAttribution("Organic");
  LogCapture log(engine::LogLevel::Debug);
  RedPacketData* client = StartClient();
  PlaySeconds(60);

  EXPECT_FALSE(client->isLogin);
  EXPECT_FALSE(client->sid.has_value());
  EXPECT_EQ(client->score, 0);
  EXPECT_EQ(client->playerId, 0);
  EXPECT_FALSE(game::ButtonRedPacket::IsButtonActive());
  EXPECT_EQ(proxy.forwarded("heartbeat.php"), 0);
  EXPECT_EQ(proxy.forwarded("login.php"), 5);
  EXPECT_TRUE(log.Contains("lacks \"nickname\""));
}

}  // namespace
}  // namespace cash_client_test
