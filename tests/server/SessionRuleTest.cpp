/*
 * Checks who may talk to the server and which refusal they get. Peers with real, borrowed,
 * invented or missing session ids send requests, and the status tells the cases apart: -4 asks for
 * a new login, -5 is a ban and -6 is maintenance. A request sent without a session id gets a bare
 * error instead.
 */
#include <gtest/gtest.h>

#include "tests/server/CashPeer.h"

using namespace cash_test;

class SessionRuleTest : public BothStores {};

TEST_P(SessionRuleTest, OnlyAnUnknownOrExpiredSidAsksForANewLogin) {
  startServer();
  Peer p = peer("device-a");
  p.login();
  // A copy of the id, so that another peer can present it below.
  const std::string sid = *p.sid();

  Peer other = peer("device-b");
  other.login();
  Peer copycat = peer("device-b");
  copycat.setSid(sid);  // device b presenting device a's session

  Peer unknown = peer("device-a");
  unknown.setSid(std::string(32, '0'));

  EXPECT_EQ(p.call("heartbeat.php")["result"], "success");
  EXPECT_EQ(unknown.call("heartbeat.php")["status"], -4);
  EXPECT_EQ(
      copycat.call("event.php",
                   Fields{{"targetType", 100}, {"targetId", 1003}, {"targetExtra", 0}, {"finishCount", 1}})["status"],
      -4);

  // Requests keep a session alive; a long silence ends it.
  clock->advance(3000);
  EXPECT_EQ(p.call("heartbeat.php")["result"], "success");
  clock->advance(3000);
  EXPECT_EQ(p.call("heartbeat.php")["result"], "success");
  // The two waits of 3000 add up to 6000 seconds and the session still lives, so each request
  // restarts the count. A single silence of 3601 seconds ends it.
  clock->advance(3601);
  EXPECT_EQ(p.call("heartbeat.php")["status"], -4);
}

TEST_P(SessionRuleTest, RequestsSentBeforeTheLoginGetAPlainError) {
  startServer();
  // No session id at all and an empty one are treated alike.
  for (auto sid : {std::optional<std::string>(), std::optional<std::string>("")}) {
    Peer p = peer("device-a");
    p.setSid(sid);
    for (const char* name : {"heartbeat.php", "event.php", "getlimitedcond.php", "getnoticelist.php"}) {
      Json r = p.call(name, Fields{{"targetType", 100}, {"targetId", 2002}, {"targetExtra", 0}, {"finishCount", 1}});
      // Exactly {"result":"error"}: a -4 here would start a login that skips the ban query.
      EXPECT_EQ(r, Json::parse(R"({"result":"error"})")) << name;
    }
  }
}

TEST_P(SessionRuleTest, MaintenanceLetsOnlyTheWhiteListIn) {
  config["maintenance"] = {{"enabled", true}, {"whiteList", {"tester"}}};
  startServer();
  Peer tester = peer("tester");
  Peer player = peer("player");

  Json list = player.serverList();
  EXPECT_EQ(list["serverList"][0]["status"], 2);
  EXPECT_EQ(list["isWhite"], false);
  EXPECT_EQ(tester.serverList()["isWhite"], true);

  EXPECT_EQ(player.login()["status"], -6);
  // The white-listed device must get past the login and also be served afterwards.
  ASSERT_EQ(tester.login()["result"], "success");
  EXPECT_EQ(tester.call("heartbeat.php")["result"], "success");
}

TEST_P(SessionRuleTest, ABannedDeviceIsToldWhy) {
  config["bannedDevices"] = {"cheater"};
  config["banMessage"] = "banned for cheating";
  startServer();
  Json r = peer("cheater").login();
  EXPECT_EQ(r["result"], "error");
  EXPECT_EQ(r["status"], -5);
  EXPECT_EQ(r["retMsg"], "banned for cheating");
  EXPECT_EQ(peer("honest").login()["result"], "success");
}

CASH_ON_BOTH_STORES(SessionRuleTest);
