// Two server processes on one PostgreSQL database, one player's requests going alternately to each.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "server/PgCashStore.h"
#include "tests/server/CashPeer.h"
#include "tests/server/ServerProcess.h"

using namespace cash_test;

class TwoServersTest : public CashServerFixture {};

TEST_F(TwoServersTest, OnePlayersEventsOnBothServersKeepBalanceLedgerAndMsgIdRight) {
  usePostgres();
  // A skip raised inside usePostgres() returns only from that function, so the test has to leave
  // by itself.
  if (IsSkipped()) return;
  config["initScore"] = 0;
  config["limitedConditions"]["watchCountLimit"] = 1000;
  for (auto& t : config["tasks"]) {
    // Task count and video limit are raised well past the 80 events sent, so neither ends the
    // payments.
    if (t["taskId"] == 1003) t["taskCount"] = 1000;
  }
  const int ports[] = {freePort(), freePort()};
  std::vector<std::unique_ptr<ServerProcess>> servers;
  for (int i = 0; i < 2; ++i) {
    // The servers differ only in their port; both get the same database from config.
    auto doc = config;
    doc["listen"]["port"] = ports[i];
    const auto file = dir / ("server-" + std::to_string(i) + ".json");
    std::ofstream(file) << doc.dump(2);
    servers.push_back(std::make_unique<ServerProcess>(file));
  }
  // Both answer, and a login on one is a session on the other: sessions live in the database.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(listening(ports[i])) << "server " << i << ":\n" << servers[i]->messages();
  Peer a(ports[0], "device-a");
  ASSERT_EQ(a.login()["result"], "success");
  Peer b(ports[1], "device-a");
  b.setSid(a.sid());
  ASSERT_EQ(b.call("heartbeat.php")["result"], "success");

  // Sent alternately, one after another, and then from both at once.
  std::int64_t msgId = 0;
  for (int i = 0; i < 20; ++i) {
    Json r = (i % 2 ? b : a).event(100, 1003);
    ASSERT_EQ(r["result"], "success") << i;
    // The count goes on across servers, so each must build on the change the other has just made;
    // a stale copy would repeat a msgId.
    EXPECT_EQ(r["msgId"], ++msgId) << i;
    EXPECT_EQ(r["score"], 100 * msgId) << i;
  }
  std::thread other([&] {
    for (int i = 0; i < 30; ++i) EXPECT_EQ(b.event(100, 1003)["result"], "success") << "b " << i;
  });
  for (int i = 0; i < 30; ++i) EXPECT_EQ(a.event(100, 1003)["result"], "success") << "a " << i;
  other.join();
  Json last = a.call("updateevent.php");
  // 20 alternating and 2 * 30 parallel events make 80, at 100 each 8000 points.
  EXPECT_EQ(last["msgId"], 80);
  EXPECT_EQ(last["score"], 8000);
  EXPECT_EQ(taskOf(last, 1003)["taskFinishCount"], 80);

  servers.clear();
  // The ledger is read straight from the database, past any state the servers held.
  cash::PgCashStore store(config["database"].get<std::string>());
  std::int64_t sum = 0, expectMsgId = 0;
  auto player = store.findPlayer(1);
  ASSERT_TRUE(player);
  // Each balance must equal the sum up to its row, so two parallel events that started from the
  // same balance would show here.
  for (const auto& row : store.ledger(player->id)) {
    sum += row.delta;
    EXPECT_EQ(row.msgId, ++expectMsgId) << "every change took the next msgId once";
    EXPECT_EQ(row.balance, sum);
  }
  EXPECT_EQ(sum, 8000);
  EXPECT_EQ(player->score, 8000);
}
