// Task events, the score rule and the advertisement limits against the real cash server.
#include <gtest/gtest.h>

#include <atomic>

#include "game/cash/services/DataManager.h"
#include "game/cash/services/FunctionLimitData.h"
#include "support/LogCapture.h"
#include "tests/game/cash/CashProxy.h"
#include "tests/game/cash/CashTestSupport.h"

namespace cash_client_test {
namespace {

using game::RedPacketData;
using testing_support::LogCapture;

class CashEventsTest : public CashClientFixture {
 protected:
  ServerUnderTest server;
};

TEST_F(CashEventsTest, AWonLevelIsPaidAndTheNewScoreAdopted) {
  ASSERT_TRUE(server.start());
  RedPacketData* client = LogIn(server.serverListUrl());
  const int before = client->score;
  const int msgId = client->ScoreSessionIndex;
  LogCapture log(engine::LogLevel::Info);

  RedPacketData::SendPlayerEvent(100, 2001, 0, 1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(client->score, before + 200) << "task 2001 pays 200 points per won level";
  EXPECT_GT(client->ScoreSessionIndex, msgId);
  EXPECT_EQ(client->score, server.balance(client->playerId));
  EXPECT_TRUE(log.Contains("cash gain tip +200"));

  // A level event moves the level on and pays nothing; its reply shows no tip.
  RedPacketData::SendPlayerEvent(101, 1000, 0, 2);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CountLines(log, "cash gain tip"), 1);
}

// Two replies that cross: the later one carries the newer message id and keeps its score; the older one
// still shows its gain.
TEST_F(CashEventsTest, OnlyANewerMessageIdReplacesTheScore) {
  ASSERT_TRUE(server.start());
  std::atomic<int> events{0};
  CashProxy proxy(server.port(), nullptr, [&events](const std::string& request) {
    return request == "event.php" && ++events == 2 ? 0.6 : 0.0;
  });
  RedPacketData* client = LogIn(proxy.serverListUrl());  // the login event is the first
  const int before = client->score;
  LogCapture log(engine::LogLevel::Info);

  RedPacketData::SendPlayerEvent(100, 2001, 0, 1);  // answered by the server, then held back
  ASSERT_TRUE(PumpUntil([&] { return events == 2; }));
  RedPacketData::SendPlayerEvent(100, 2001, 0, 1);
  ASSERT_TRUE(PumpUntil([&] { return CountLines(log, "cash gain tip") == 1; }));
  const int newest = client->ScoreSessionIndex;
  EXPECT_EQ(client->score, before + 400);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(client->ScoreSessionIndex, newest);
  EXPECT_EQ(client->score, before + 400);
  EXPECT_EQ(client->score, server.balance(client->playerId));
  EXPECT_EQ(CountLines(log, "cash gain tip +200"), 2);
}

// The announcements carry the current message id but no score; the event reply that brings that score
// arrives after them and is still taken.
TEST_F(CashEventsTest, AnAnnouncementDoesNotHideTheScoreOfALaterReply) {
  ASSERT_TRUE(server.start());
  std::atomic<int> events{0};
  CashProxy proxy(server.port(), nullptr, [&events](const std::string& request) {
    return request == "event.php" && ++events == 2 ? 0.6 : 0.0;
  });
  RedPacketData* client = LogIn(proxy.serverListUrl());
  const int before = client->score;

  RedPacketData::SendPlayerEvent(100, 2001, 0, 1);  // answered by the server, then held back
  ASSERT_TRUE(PumpUntil([&] { return events == 2; }));
  client->SendGetdAnnouncement();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(client->noticeList.empty());
  EXPECT_EQ(client->score, before + 200);
  EXPECT_EQ(client->score, server.balance(client->playerId));
}

struct HeldReply {
  const char* name;
  const char* request;                           // whose reply is held back
  std::function<void(RedPacketData&)> prepare;  // what the request needs first, answered before it
  std::function<void(RedPacketData&)> send;     // sends it; none: the login sends it (the login event)
  int exchanges;                                 // withdrawals the client counts at the end
  friend void PrintTo(const HeldReply& h, std::ostream* os) { *os << h.name; }
};

class CashLateScoreTest : public CashEventsTest, public ::testing::WithParamInterface<HeldReply> {};

// A reply held back until a later paying event has been answered carries the older message id and score:
// the client keeps the newer score, the one the server holds.
TEST_P(CashLateScoreTest, KeepsTheNewerScore) {
  server.config["initScore"] = 300000;
  ASSERT_TRUE(server.start());
  const HeldReply& held = GetParam();
  std::atomic<bool> holding{!held.send};
  std::atomic<int> heldBack{0};
  CashProxy proxy(server.port(), nullptr, [&](const std::string& request) {
    if (request != held.request || !holding.exchange(false)) return 0.0;
    ++heldBack;
    return 0.8;
  });
  RedPacketData* client = nullptr;
  if (held.send) {
    client = LogIn(proxy.serverListUrl());
    ASSERT_TRUE(client);
    held.prepare(*client);
    ASSERT_TRUE(Settle());
    holding = true;
    held.send(*client);
  } else {
    WriteSettings(proxy.serverListUrl());
    SetAttribution("Organic");
    client = StartClient();
  }
  ASSERT_TRUE(PumpUntil([&] { return heldBack == 1; }));
  ASSERT_TRUE(PumpUntil([&] { return client->isLogin; }));

  RedPacketData::SendPlayerEvent(100, 2001, 0, 1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(client->score, server.balance(client->playerId));
  EXPECT_EQ(client->playerExchangeTimes, held.exchanges);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CashLateScoreTest,
    ::testing::Values(HeldReply{"LoginEvent", "event.php", nullptr, nullptr, 0},
                      HeldReply{"Redeem", "redeem.php",
                                [](RedPacketData& c) {
                                  c.SendWechatBindRequest("union-t", "Tess", "", "open-t");
                                  game::WechatManager::SetUserInfo("union-t", "Tess", "", "open-t");
                                },
                                [](RedPacketData& c) { c.SendPlayerExchangeRequest(10); },  // 10000 points
                                1}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenReply {
  const char* name;
  std::function<void(Json&)> rewrite;
  friend void PrintTo(const BrokenReply& b, std::ostream* os) { *os << b.name; }
};

class CashBrokenEventTest : public CashEventsTest, public ::testing::WithParamInterface<BrokenReply> {};

// An event reply that lacks a field, or carries a task list that does not read whole, changes nothing.
TEST_P(CashBrokenEventTest, ChangesNothing) {
  ASSERT_TRUE(server.start());
  std::atomic<bool> broken{false};
  auto rewrite = GetParam().rewrite;
  CashProxy proxy(server.port(), [&broken, rewrite](const std::string& request, Json& reply) {
    if (request == "event.php" && broken) rewrite(reply);
  });
  RedPacketData* client = LogIn(proxy.serverListUrl());
  client->SendGetTaskListRequest();
  ASSERT_TRUE(Settle());
  const int score = client->score, msgId = client->ScoreSessionIndex;
  const size_t tasks = client->taskLisk.size();
  ASSERT_GT(tasks, 0u);

  broken = true;
  RedPacketData::SendPlayerEvent(100, 2001, 0, 1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(client->score, score);
  EXPECT_EQ(client->ScoreSessionIndex, msgId);
  EXPECT_EQ(client->taskLisk.size(), tasks);
  EXPECT_TRUE(client->isLogin);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CashBrokenEventTest,
    ::testing::Values(BrokenReply{"NoMsgId", [](Json& r) { r.erase("msgId"); }},
                      BrokenReply{"ScoreNotANumber", [](Json& r) { r["score"] = "lots"; }},
                      BrokenReply{"TaskWithoutTarget",
                                  [](Json& r) {
                                    r["taskList"] = Json::array({{{"taskId", 1}}});
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashEventsTest, TheLimitedConditionsSetTheAdvertisementRules) {
  ASSERT_TRUE(server.start());
  RedPacketData* client = LogIn(server.serverListUrl());
  client->SendGetLimitedCondRequest();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(client->IsLimitCond);
  EXPECT_EQ(client->scoreProbability, (std::map<int, float>{{500, 0.05f}, {2000, 0.2f}}));
  EXPECT_FLOAT_EQ(client->interstitialAdRate, 0.3f);
  EXPECT_EQ(client->AdsTotalTimesEveryDay, 20);
  EXPECT_EQ(RedPacketData::GetAdsShowSort(), (std::vector<std::string>{"Plurion", "Topon"}));
  ASSERT_TRUE(game::FunctionLimitData::GetadpWatchCountLimitDic().has_value());
  EXPECT_EQ(engine::PreferenceStore::current().getString("LastLoginTime").size(), 19u)
      << "the daily marker is a date-time text";
}

TEST_F(CashEventsTest, AWatchedVideoIsReportedAndCounted) {
  ASSERT_TRUE(server.start());
  RedPacketData* client = LogIn(server.serverListUrl());
  client->AdsRewardedClick();
  client->SendWatchVideoRequest("RandomRed", "Plurion");
  EXPECT_FALSE(client->isAdsClick);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(engine::PreferenceStore::current().getInt("watchAdsTimes"), 1);

  client->AdsTotalTimesEveryDay = 2;
  for (int i = 0; i < 3; ++i) client->UpdateAdsTimes("Plurion");
  EXPECT_EQ(client->AdsLeftTimesEveryDay, 2) << "the counter stops at the day's limit";
  EXPECT_FALSE(client->IsCanWatchAds());
}

}  // namespace
}  // namespace cash_client_test
