// The server process killed outright while it is answering: what it acknowledged is kept.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <thread>

#include "server/SqliteCashStore.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/CashPeer.h"

using namespace cash_test;


class CrashTest : public CashServerFixture {};

TEST_F(CrashTest, TenKillsUnderLoadLoseNoAcknowledgedEventAndEveryLedgerAddsUp) {
  const int port = freePort();
  config["listen"]["port"] = port;
  config["limits"]["moveEventsPerMinute"] = 1000000;
  config["limits"]["moveEventBurst"] = 1000000;
  for (auto& t : config["tasks"]) {
    if (t["taskId"] == 2002) {
      t["taskCount"] = 1000000000;
      t["target"]["targetCount"] = 1;
      t["prize"] = 1;
    }
  }
  const auto file = dir / "cash-server.json";
  std::ofstream(file) << config.dump(2);

  constexpr int kClients = 8;
  std::atomic<bool> done{false};
  std::vector<long> acknowledged(kClients, 0);
  std::vector<std::int64_t> playerIds(kClients, 0);
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      const std::string device = "crash-" + std::to_string(c);
      Peer p(port, device);
      // Transport failures are expected here (the server is dead half the time), so replies are read by hand.
      auto send = [&](const std::string& path, const Fields& f) {
        HttpReply r = p.raw(path, protocol::Envelope::formBody(*protocol::Envelope::seal(f, kPassword)));
        Json j = Json::parse(r.body, nullptr, false);
        return j.is_object() ? j : Json::object();
      };
      std::optional<std::string> sid;
      while (!done) {
        if (!sid) {
          Json login = send("/cash/login.php", Fields{{"appId", kAppId}, {"deviceId", device}, {"version", "1.0.0"}});
          if (login.value("result", "") == "success") {
            sid = login["sid"].get<std::string>();
            playerIds[static_cast<size_t>(c)] = login["playerId"].get<std::int64_t>();
          } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          continue;
        }
        Fields f = protocol::Envelope::common(kAppId, device, sid);
        f["targetType"] = 100;
        f["targetId"] = 2002;
        f["targetExtra"] = 0;
        f["finishCount"] = 1;
        if (send("/cash/event.php", f).value("result", "") == "success") {
          ++acknowledged[static_cast<size_t>(c)];
        } else {
          sid.reset();  // the server died, or came back without the session
        }
      }
    });
  }
  for (int kill = 0; kill < 10; ++kill) {
    ServerProcess server(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ASSERT_TRUE(server.stop(SIGKILL)) << "run " << kill;
  }
  done = true;
  for (auto& t : clients) t.join();

  cash::SqliteCashStore store(dir / "cash.db");
  long total = 0;
  for (int c = 0; c < kClients; ++c) {
    ASSERT_GT(playerIds[static_cast<size_t>(c)], 0);
    const auto id = playerIds[static_cast<size_t>(c)];
    long booked = 0;
    std::map<std::string, std::int64_t> sums;
    for (const auto& row : store.ledger(id)) {
      sums[row.currency] += row.delta;
      if (row.reference.rfind("task:2002:", 0) == 0) ++booked;
    }
    // An event may be booked and its answer lost with the process; never the other way round.
    EXPECT_GE(booked, acknowledged[static_cast<size_t>(c)]) << "client " << c;
    EXPECT_EQ(sums["score"], store.findPlayer(id)->score) << "client " << c;
    total += acknowledged[static_cast<size_t>(c)];
  }
  EXPECT_GT(total, 100) << "the load reached the server";
}
