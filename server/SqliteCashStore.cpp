#include "server/SqliteCashStore.h"

#include "server/SchemaMigrations.h"
#include "server/SqliteDatabase.h"
#include "server/SqlPlayerTransaction.h"

namespace cash {

SqliteCashStore::SqliteCashStore(const std::filesystem::path& file)
    : file_(file),
      db_(std::make_unique<SqliteDatabase>(file)),
      readers_([this] { return std::make_unique<SqliteDatabase>(file_); }) {
  SchemaMigrations::apply(*db_);
  writer_ = std::thread([this] { writerLoop(); });
}

SqliteCashStore::~SqliteCashStore() {
  {
    std::lock_guard lock(queueMutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  writer_.join();
}

void SqliteCashStore::write(const std::function<void(SqliteDatabase&)>& work) {
  Job job{&work, nullptr, false};
  std::unique_lock lock(queueMutex_);
  if (stopping_) throw StoreError("the store is closing");
  queue_.push_back(&job);
  queued_.notify_one();
  committed_.wait(lock, [&] { return job.done; });
  if (job.error) std::rethrow_exception(job.error);
}

void SqliteCashStore::writerLoop() {
  constexpr std::size_t kMaxBatch = 1000;
  std::vector<Job*> batch;
  for (;;) {
    {
      std::unique_lock lock(queueMutex_);
      queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, nothing left
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(queue_.front());
        queue_.pop_front();
      }
    }
    commitBatch(batch);
    {
      std::lock_guard lock(queueMutex_);
      for (Job* j : batch) j->done = true;
    }
    committed_.notify_all();
    batch.clear();
  }
}

// One transaction, one sync: each job inside a savepoint of its own, so a job that fails takes back only
// its own changes. When the commit itself fails, every job of the batch fails with it.
void SqliteCashStore::commitBatch(std::vector<Job*>& batch) {
  try {
    db_->prepare("BEGIN IMMEDIATE").run();
  } catch (...) {
    for (Job* j : batch) j->error = std::current_exception();
    return;
  }
  for (Job* j : batch) {
    try {
      db_->prepare("SAVEPOINT job").run();
    } catch (...) {
      j->error = std::current_exception();
      continue;
    }
    try {
      (*j->work)(*db_);
      db_->prepare("RELEASE job").run();
    } catch (...) {
      j->error = std::current_exception();
      try {
        db_->prepare("ROLLBACK TO job").run();
        db_->prepare("RELEASE job").run();
      } catch (...) {
      }
    }
  }
  try {
    db_->prepare("COMMIT").run();
  } catch (...) {
    auto failed = std::current_exception();
    try {
      db_->prepare("ROLLBACK").run();
    } catch (...) {
    }
    for (Job* j : batch) {
      if (!j->error) j->error = failed;
    }
  }
}

LoginResult SqliteCashStore::login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                                   std::int64_t now) {
  LoginResult out;
  write([&](SqliteDatabase& db) {
    if (auto p = SqlPlayerTransaction::loadByDevice(db, deviceId)) {
      db.prepare("UPDATE players SET last_login_at = ? WHERE id = ?").bind(1, now).bind(2, p->id).run();
      SqlPlayerTransaction::ensureInviteCode(db, *p);
      out.player = *p;
      return;
    }
    const std::int64_t id = SqlPlayerTransaction::create(db, deviceId, appId, initScore, now);
    SqlPlayerTransaction tx(db, *SqlPlayerTransaction::load(db, id), now);
    if (initScore > 0) tx.changeScore(initScore, "init", "init");
    out.player = tx.player();
    out.firstLogin = true;
  });
  return out;
}

std::optional<PlayerRecord> SqliteCashStore::findPlayer(std::int64_t playerId) {
  auto r = readers_.lease();
  return SqlPlayerTransaction::load(*r, playerId, false);
}

void SqliteCashStore::withPlayer(std::int64_t playerId, std::int64_t now,
                                 const std::function<void(PlayerTransaction&)>& work) {
  write([&](SqliteDatabase& db) {
    auto p = SqlPlayerTransaction::load(db, playerId);
    if (!p) throw StoreError("no player " + std::to_string(playerId));
    SqlPlayerTransaction tx(db, std::move(*p), now);
    work(tx);
  });
}

void SqliteCashStore::withDatabase(std::int64_t, const std::function<void(SqlConnection&)>& work) {
  write([&](SqliteDatabase& db) { work(db); });
}

void SqliteCashStore::read(const std::function<void(SqlConnection&)>& work) {
  auto r = readers_.lease();
  work(*r);
}

std::vector<LedgerEntry> SqliteCashStore::ledger(std::int64_t playerId) {
  std::vector<LedgerEntry> out;
  read([&](SqlConnection& db) { out = CashStore::ledgerOf(db, playerId); });
  return out;
}

}  // namespace cash
