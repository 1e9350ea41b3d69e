// The operator's command line, run as its own process beside a running server on the same database.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <thread>

#include "server/Audit.h"
#include "support/ProgramRun.h"
#include "tests/server/CashPeer.h"

using namespace cash_test;

// Reaches one database in three ways: peers send requests to the running server, admin() starts
// the command line as a separate process, and store() reads the tables directly.
class AdminCommandTest : public BothStores {
 protected:
  // Config is written out on the first call only, so a later change to config does not reach the
  // command. The temporary stream closes at the end of its statement, so the file is complete
  // before the program starts.
  testing_support::ProgramRun admin(const std::string& args) {
    const auto file = dir / "cash-server.json";
    if (!std::filesystem::exists(file)) std::ofstream(file) << config.dump(2);
    return testing_support::runProgram(testing_support::quoted(testing_support::program("sweetmatch-cash")) +
                                       " admin --config " + testing_support::quoted(file) + " " + args);
  }
  // The server reads the operator's switches at most once a second.
  template <typename F>
  static bool within(std::chrono::milliseconds wait, F test) {
    // The condition is tried every 50 ms and once more after the deadline, so a change during the
    // last pause still counts. It may run many times and has to bear repeating.
    for (auto end = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < end;) {
      if (test()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return test();
  }
};

TEST_P(AdminCommandTest, OperatorsDecideWithdrawalsAndSwitchBansAndMaintenanceWhileTheServerRuns) {
  // The refund is checked against this figure: redeem.php takes its amount off, and the rejection
  // must bring the score back to exactly 300000.
  config["initScore"] = 300000;
  startServer();
  Peer p = peer("device-a");
  const auto id = p.login()["playerId"].get<std::int64_t>();
  p.call("bindweixin.php", Fields{{"unionId", "union-a"}, {"nickname", "Ann"}, {"headImgUrl", ""}, {"openId", "o"}});
  ASSERT_EQ(p.call("redeem.php", Fields{{"type", 1}, {"unionId", "x"}, {"openId", "y"}, {"way", 1}})["retCode"], 0);

  auto list = admin("withdrawals");
  ASSERT_EQ(list.code, 0) << list.out;
  EXPECT_NE(list.out.find("pending"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("union-a"), std::string::npos) << list.out;
  auto shown = admin("player " + std::to_string(id));
  EXPECT_NE(shown.out.find("bound identity union-a"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("withdrawal"), std::string::npos) << shown.out;

  // The words after the withdrawal number are the reason. Exit codes checked here are 0 for done,
  // 1 for refused and 2 for an unknown command.
  EXPECT_EQ(admin("reject 1 looks like a bot").code, 0);
  EXPECT_EQ(admin("approve 1 ref-9").code, 1) << "already decided";
  EXPECT_EQ(p.call("updateevent.php")["score"], 300000) << "refunded";

  ASSERT_EQ(admin("ban device-b").code, 0);
  // Status -5 means banned and -6, below, maintenance. The default of 0 covers replies without
  // that field.
  EXPECT_TRUE(within(std::chrono::seconds(3), [&] { return peer("device-b").login().value("status", 0) == -5; }));
  ASSERT_EQ(admin("unban device-b").code, 0);
  EXPECT_TRUE(within(std::chrono::seconds(3), [&] { return peer("device-b").login()["result"] == "success"; }));

  ASSERT_EQ(admin("maintenance on").code, 0);
  EXPECT_TRUE(within(std::chrono::seconds(3), [&] { return p.call("heartbeat.php").value("status", 0) == -6; }));
  ASSERT_EQ(admin("maintenance off").code, 0);
  EXPECT_TRUE(within(std::chrono::seconds(3), [&] { return p.call("heartbeat.php")["result"] == "success"; }));

  // The guess gives p something to settle once the quiz is closed ahead of its time. Nobody took a
  // lottery number, so closing that one is refused.
  p.call("submitnumber.php", Fields{{"number", 1234}});
  EXPECT_EQ(admin("close quiz").code, 0);
  EXPECT_EQ(p.call("getguessdata.php")["requestSettlePreGuess"], true);
  EXPECT_EQ(admin("close lottery").code, 1) << "no numbers taken, nothing to draw";

  for (int i = 0; i < 3; ++i) p.event(100, 2002);
  auto events = admin("events " + std::to_string(id) + " 2");
  ASSERT_EQ(events.code, 0) << events.out;
  // The limit of 2 cuts the rows listed, not the totals, which still count all three events.
  EXPECT_EQ(std::count(events.out.begin(), events.out.end(), '\n'), 1 + 2 + 1 + 1) << "a head, two rows, the totals\n"
                                                                              << events.out;
  EXPECT_NE(events.out.find("100/2002: 3"), std::string::npos) << events.out;
  EXPECT_EQ(admin("events 999").code, 1);

  auto audit = admin("player " + std::to_string(id));
  EXPECT_NE(audit.out.find("refund"), std::string::npos) << audit.out;
  EXPECT_EQ(admin("launch rockets").code, 2);
  std::set<std::string> actions;
  // Only the presence of each action matters, so a set is enough and order and repeats are
  // ignored.
  store().read([&](cash::SqlConnection& db) {
    for (const auto& a : cash::Audit::recent(db, 50)) actions.insert(a.action);
  });
  for (const char* a : {"withdrawal.reject", "device.ban", "device.unban", "maintenance.on", "maintenance.off",
                        "quiz.close"}) {
    EXPECT_TRUE(actions.count(a)) << a << " is not in the audit trail";
  }
}

CASH_ON_BOTH_STORES(AdminCommandTest);
