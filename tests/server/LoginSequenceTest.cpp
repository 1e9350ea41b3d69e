#include <gtest/gtest.h>

#include "tests/server/CashPeer.h"

using namespace cash_test;

class LoginSequenceTest : public BothStores {};

TEST_P(LoginSequenceTest, StartUpRunsFromServerListToHeartbeat) {
  config["limits"]["sessionTtlSeconds"] = 2 * 86400;
  startServer();
  Peer p = peer("device-a");

  Json list = p.serverList();
  ASSERT_EQ(list["result"], "success");
  ASSERT_EQ(list["serverList"].size(), 1u);
  EXPECT_EQ(list["serverList"][0]["status"], 1);
  EXPECT_EQ(list["serverList"][0]["urlPrefix"], cash::DefaultConfig::urlPrefix(0));
  EXPECT_EQ(list["isWhite"], false);

  Json ban = p.call("queryredeemban.php", Fields{{"appId", kAppId}, {"version", "1.0.0"}});
  ASSERT_EQ(ban["result"], "success");
  EXPECT_TRUE(ban["isBan"].is_boolean());
  EXPECT_EQ(ban["isBan"], false);

  Json version = p.call("queryversionupdate.php", Fields{{"appId", kAppId}, {"version", "1.0.0"}});
  ASSERT_EQ(version["result"], "success");
  EXPECT_EQ(version["isUpdate"], false);
  EXPECT_TRUE(version.contains("downloadUrl") && version.contains("content"));

  Json login = p.login();
  ASSERT_EQ(login["result"], "success");
  EXPECT_EQ(login["serverTime"], "2026-03-01 10:00:00");
  EXPECT_EQ(login["sid"].get<std::string>().size(), 32u);
  EXPECT_EQ(login["score"], 3000);  // the starting grant
  EXPECT_EQ(login["initScore"], 3000);
  EXPECT_EQ(login["msgId"], 1);
  EXPECT_EQ(login["firstLogin"], true);

  // Straight after the login the client asks for its task list and announcements when told to.
  Json beat = p.call("heartbeat.php");
  ASSERT_EQ(beat["result"], "success");
  EXPECT_EQ(beat["requestClaimCommissionPrize"], false);
  EXPECT_EQ(beat["requestGetNoticeList"], true);
  EXPECT_EQ(beat["requestUpdateEvent"], true);

  Json loginEvent = p.event(100, 1000);
  ASSERT_EQ(loginEvent["result"], "success");
  EXPECT_EQ(loginEvent["score"], 3500);
  EXPECT_EQ(loginEvent["msgId"], 2);
  EXPECT_EQ(p.call("getnoticelist.php")["result"], "success");
  beat = p.call("heartbeat.php");
  EXPECT_EQ(beat["requestGetNoticeList"], false);
  EXPECT_EQ(beat["requestUpdateEvent"], false);

  // The next day's daily tasks are only seen after a new task list.
  clock->advance(86400 - 60);
  EXPECT_EQ(p.call("heartbeat.php")["requestUpdateEvent"], true);
}

TEST_P(LoginSequenceTest, LaterLoginsKeepThePlayerAndReplaceTheSid) {
  startServer();
  Peer p = peer("device-a");
  Json first = p.login();
  std::string oldSid = *p.sid();
  Json second = p.login();
  EXPECT_EQ(second["playerId"], first["playerId"]);
  EXPECT_EQ(second["firstLogin"], false);
  EXPECT_EQ(second["score"], first["score"]);
  EXPECT_NE(*p.sid(), oldSid);
  EXPECT_EQ(p.call("heartbeat.php")["result"], "success");
  p.setSid(oldSid);
  EXPECT_EQ(p.call("heartbeat.php")["status"], -4);
  EXPECT_NE(peer("device-b").login()["playerId"], first["playerId"]);
}

TEST_P(LoginSequenceTest, OlderClientsAreOfferedTheUpdate) {
  config["apps"][0]["latestVersion"] = "1.10.0";
  config["apps"][0]["downloadUrl"] = "https://example.invalid/sweetmatch.apk";
  startServer();
  Peer p = peer("device-a");
  struct Case {
    std::string version;
    bool update;
  };
  const Case cases[] = {{"1.9.9", true},   {"1.10", false}, {"1.10.0", false},
                        {"1.10.1", false}, {"0.99", true},  {"", true}};
  for (const auto& c : cases) {
    Json v = p.call("queryversionupdate.php", Fields{{"appId", kAppId}, {"version", c.version}});
    EXPECT_EQ(v["isUpdate"], c.update) << c.version;
    EXPECT_EQ(p.login(c.version)["promptUpdate"], c.update) << c.version;
  }
}

TEST_P(LoginSequenceTest, UnknownAppIsRefusedWithoutAStatus) {
  startServer();
  Peer p = peer("device-a");
  Json r = p.post("/cash/login.php", Fields{{"appId", "com.other.app"}, {"deviceId", "device-a"}, {"version", "1"}});
  EXPECT_EQ(r["result"], "error");
  EXPECT_FALSE(r.contains("status"));
  r = p.post("/usercenter/getserverlist.php", Fields{{"appId", "com.other.app"}, {"deviceId", "device-a"}});
  EXPECT_EQ(r["result"], "error");
  EXPECT_FALSE(r.contains("status"));
}

CASH_ON_BOTH_STORES(LoginSequenceTest);
