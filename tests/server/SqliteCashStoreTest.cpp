/*
 * Checks the rules a cash store keeps, on SQLite and PostgreSQL alike where they are shared and on
 * SQLite alone for reopening and schema versions. Changes to a player go through withPlayer, which
 * runs a function on a PlayerTransaction; when that function throws, its changes are undone
 * together. The tests read the result back through the player, the ledger and the counters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>

#include "server/PgCashStore.h"
#include "server/SchemaMigrations.h"
#include "server/SqliteCashStore.h"
#include "support/TempDir.h"
#include "tests/server/CashPeer.h"

using namespace cash;
using cash_test::Backend;

class SqliteCashStoreTest : public ::testing::Test {
 protected:
  // dir has to stay above file, because members are initialised in the order they are declared and
  // file is built from dir.
  testing_support::TempDir dir;
  std::filesystem::path file = dir / "cash.db";
};

// The store's own rules, on either database.
class CashStoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  // PostgreSQL tests get a new database each and are skipped when no cluster is available; SQLite
  // needs nothing beyond the temporary directory.
  void SetUp() override {
    if (GetParam() == Backend::Sqlite) return;
    url = cash_test::PgCluster::freshDatabase();
    if (!url) GTEST_SKIP() << "no PostgreSQL cluster: " << cash_test::PgCluster::whyNot();
  }
  // Each call opens another store on the same database, which lets several of them run side by
  // side.
  std::unique_ptr<CashStore> open() {
    if (GetParam() == Backend::Sqlite) return std::make_unique<SqliteCashStore>(dir / "cash.db");
    return std::make_unique<PgCashStore>(*url);
  }
  testing_support::TempDir dir;
  std::optional<std::string> url;
};

TEST_P(CashStoreTest, AReferenceIsPaidOnceAndAFailedTransactionLeavesNoTrace) {
  auto owned = open();
  CashStore& store = *owned;
  auto login = store.login("device-a", "app", 1000, 100);
  ASSERT_TRUE(login.firstLogin);
  const auto id = login.player.id;

  store.withPlayer(id, 101, [](PlayerTransaction& tx) {
    EXPECT_TRUE(tx.changeScore(250, "task", "task:1:2026-03-01:1"));
    // The reference was used one line earlier, so the change is refused with false and the score
    // stays at 1000 + 250 = 1250.
    EXPECT_FALSE(tx.changeScore(250, "task", "task:1:2026-03-01:1"));
    EXPECT_EQ(tx.player().score, 1250);
  });
  // Spending more than the balance throws, and the change made before it in the same transaction goes too.
  EXPECT_THROW(store.withPlayer(id, 102,
                                [](PlayerTransaction& tx) {
                                  tx.changeScore(50, "task", "task:1:2026-03-01:2");
                                  tx.setCounter("video", "2026-03-01", 4);
                                  // The score stands at 1300 inside the transaction, so taking
                                  // 5000 throws. The 50 and the video counter set before it must
                                  // vanish too, which the checks below confirm with 1250 and 0.
                                  tx.changeScore(-5000, "spend", "spend:1");
                                }),
               InsufficientScore);
  auto p = store.findPlayer(id);
  EXPECT_EQ(p->score, 1250);
  // Two changes were kept, the opening score and the one payment, which matches the two ledger
  // rows.
  EXPECT_EQ(p->msgId, 2);
  auto rows = store.ledger(id);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].reason, "init");
  EXPECT_EQ(rows[1].balance, 1250);
  store.withPlayer(id, 103, [](PlayerTransaction& tx) { EXPECT_EQ(tx.counter("video", "2026-03-01"), 0); });
  EXPECT_FALSE(store.login("device-a", "app", 1000, 200).firstLogin);
  // Balances besides the score have their own rows and never go below zero either.
  store.withPlayer(id, 104, [](PlayerTransaction& tx) {
    EXPECT_TRUE(tx.changeBalance(Currency::kTicket, 3, "video", "t1"));
    // The exception is caught inside the function, so the transaction goes on: the balance is
    // still 3, and the ticket row is the last one in the ledger.
    EXPECT_THROW(tx.changeBalance(Currency::kTicket, -4, "catch", "t2"), InsufficientScore);
    EXPECT_EQ(tx.balance(Currency::kTicket), 3);
  });
  EXPECT_EQ(store.ledger(id).back().currency, "ticket");
}

// Servers started together on a new database all come up: the schema is made once, the others wait for it.
TEST_P(CashStoreTest, StoresOpenedAtOnceOnANewDatabaseAllComeUp) {
  constexpr int kOpeners = 8;
  for (int round = 0; round < 3; ++round) {
    // Every round needs a database without a schema, so the one from SetUp is replaced here; for
    // SQLite the file is removed at the end of the round.
    if (GetParam() == Backend::Postgres) url = cash_test::PgCluster::freshDatabase();
    std::atomic<int> ready = 0;
    // Each thread writes to its own slot, so no lock is needed.
    std::vector<std::string> failures(kOpeners);
    std::vector<std::thread> openers;
    for (int i = 0; i < kOpeners; ++i) {
      openers.emplace_back([&, i] {
        // The threads wait for one another here, so that the stores are opened as close together
        // as possible.
        ++ready;
        while (ready < kOpeners) std::this_thread::yield();
        try {
          // The store is a temporary and closes at the end of this statement, before the file is
          // removed.
          open()->login("device-" + std::to_string(i), "app", 0, 100);
        } catch (const std::exception& e) {
          failures[static_cast<size_t>(i)] = e.what();
        }
      });
    }
    for (auto& t : openers) t.join();
    for (int i = 0; i < kOpeners; ++i) EXPECT_EQ(failures[static_cast<size_t>(i)], "") << "round " << round << ", opener " << i;
    if (GetParam() == Backend::Sqlite) std::filesystem::remove(dir / "cash.db");
  }
}

CASH_ON_BOTH_STORES(CashStoreTest);

TEST_F(SqliteCashStoreTest, ReopeningKeepsDataAndANewerSchemaIsRefused) {
  {
    SqliteCashStore store(file);
    auto id = store.login("device-a", "app", 0, 100).player.id;
    store.withPlayer(id, 100, [](PlayerTransaction& tx) {
      tx.changeScore(42, "task", "r1");
      tx.saveTaskProgress({1003, "2026-03-01", 2, 0});
      tx.raiseLevel(12);
      // Raising to a lower level changes nothing: the level must still be 12 after reopening.
      tx.raiseLevel(4);
    });
  }
  {
    // The braces closed the first store, so these values must come from the file.
    SqliteCashStore store(file);
    auto p = store.login("device-a", "app", 0, 200).player;
    EXPECT_EQ(p.score, 42);
    EXPECT_EQ(p.level, 12);
    store.withPlayer(p.id, 200, [](PlayerTransaction& tx) {
      auto progress = tx.taskProgress();
      ASSERT_EQ(progress.size(), 1u);
      EXPECT_EQ(progress[0].finishCount, 2);
    });
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Sets the version one above the newest this program knows, directly through SQLite and with no
  // store open, so the next opening must refuse the file.
  const std::string bump =
      "UPDATE schema_version SET version = " + std::to_string(SchemaMigrations::latestVersion() + 1);
  ASSERT_EQ(sqlite3_exec(db, bump.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  EXPECT_THROW(SqliteCashStore store(file), StoreError);
}
