/*
 * Checks that scores, message ids and task counts outlive the server while sessions do not, and
 * that a port serves one server at a time. The first test plays, starts the server again on the
 * same data and compares new replies with those saved before.
 */
#include <gtest/gtest.h>

#include "tests/server/CashPeer.h"

using namespace cash_test;

class RestartTest : public BothStores {};

TEST_P(RestartTest, ARestartKeepsEveryBalanceAndMsgId) {
  startServer();
  struct Player {
    std::string device;
    int videos;
    Json before;
  };
  // The differing video counts, 3, 0 and 7, would reveal balances mixed up between players.
  std::vector<Player> players = {{"device-a", 3, {}}, {"device-b", 0, {}}, {"device-c", 7, {}}};
  for (auto& pl : players) {
    Peer p = peer(pl.device);
    p.login();
    p.event(100, 1000);
    for (int i = 0; i < pl.videos; ++i) p.event(100, 1003);
    pl.before = p.call("updateevent.php");
  }

  startServer();  // a new process on the same database file
  for (auto& pl : players) {
    Peer p = peer(pl.device);
    p.setSid(std::string(32, 'a'));
    EXPECT_EQ(p.call("heartbeat.php")["status"], -4) << "sessions do not outlive the process";
    Json login = p.login();
    EXPECT_EQ(login["firstLogin"], false);
    EXPECT_EQ(login["score"], pl.before["score"]) << pl.device;
    EXPECT_EQ(login["msgId"], pl.before["msgId"]) << pl.device;
    Json after = p.call("updateevent.php");
    EXPECT_EQ(taskOf(after, 1003)["taskFinishCount"], pl.videos) << pl.device;
    // The day's login task was paid before the restart and is not paid again.
    EXPECT_EQ(p.event(100, 1000)["changeScoreList"], Json::array());
  }
}

TEST_P(RestartTest, ASecondServerCannotTakeTheSamePort) {
  startServer();
  auto second = config;
  // port is the one the running server listens on, so the second start must return -1 and leave
  // the first server answering.
  second["listen"]["port"] = port;
  cash::CashServer other(cash::ServerConfig::parse(second, dir.path()), clock);
  EXPECT_EQ(other.start(), -1);
  EXPECT_EQ(peer("device-a").login()["result"], "success");
}

CASH_ON_BOTH_STORES(RestartTest);
