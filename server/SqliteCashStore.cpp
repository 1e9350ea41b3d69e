#include "server/SqliteCashStore.h"

#include "server/SchemaMigrations.h"
#include "server/SqliteDatabase.h"
#include "server/SqlitePlayerTransaction.h"

namespace cash {

namespace {
constexpr const char* kPlayerColumns =
    "SELECT id, device_id, app_id, score, msg_id, init_score, redeem_count, tickets, level, union_id, open_id, "
    "nickname, head_img_url, created_at FROM players ";

PlayerRecord rowToPlayer(const SqliteStatement& q) {
  PlayerRecord p;
  p.id = q.integer(0);
  p.deviceId = q.text(1);
  p.appId = q.text(2);
  p.score = q.integer(3);
  p.msgId = q.integer(4);
  p.initScore = q.integer(5);
  p.redeemCount = q.integer(6);
  p.tickets = q.integer(7);
  p.level = static_cast<int>(q.integer(8));
  p.unionId = q.text(9);
  p.openId = q.text(10);
  p.nickname = q.text(11);
  p.headImgUrl = q.text(12);
  p.createdAt = q.integer(13);
  return p;
}
}  // namespace

class SqliteCashStore::Reader {
 public:
  Reader(SqliteCashStore& store, std::unique_ptr<SqliteDatabase> db) : store_(store), db_(std::move(db)) {}
  ~Reader() {
    std::lock_guard lock(store_.readersMutex_);
    store_.readers_.push_back(std::move(db_));
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  SqliteDatabase& operator*() { return *db_; }

 private:
  SqliteCashStore& store_;
  std::unique_ptr<SqliteDatabase> db_;
};

SqliteCashStore::SqliteCashStore(const std::filesystem::path& file)
    : file_(file), db_(std::make_unique<SqliteDatabase>(file)) {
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

SqliteCashStore::Reader SqliteCashStore::reader() {
  {
    std::lock_guard lock(readersMutex_);
    if (!readers_.empty()) {
      auto db = std::move(readers_.back());
      readers_.pop_back();
      return Reader(*this, std::move(db));
    }
  }
  return Reader(*this, std::make_unique<SqliteDatabase>(file_));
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

std::optional<PlayerRecord> SqliteCashStore::playerById(SqliteDatabase& db, std::int64_t id) {
  auto q = db.prepare(std::string(kPlayerColumns) + "WHERE id = ?");
  q.bind(1, id);
  return q.step() ? std::optional(rowToPlayer(q)) : std::nullopt;
}

std::optional<PlayerRecord> SqliteCashStore::playerByDevice(SqliteDatabase& db, std::string_view deviceId) {
  auto q = db.prepare(std::string(kPlayerColumns) + "WHERE device_id = ?");
  q.bind(1, deviceId);
  return q.step() ? std::optional(rowToPlayer(q)) : std::nullopt;
}

LoginResult SqliteCashStore::login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                                   std::int64_t now) {
  LoginResult out;
  write([&](SqliteDatabase& db) {
    if (auto p = playerByDevice(db, deviceId)) {
      db.prepare("UPDATE players SET last_login_at = ? WHERE id = ?").bind(1, now).bind(2, p->id).run();
      out.player = *p;
      return;
    }
    db.prepare("INSERT INTO players (device_id, app_id, init_score, created_at, last_login_at) VALUES (?, ?, ?, ?, ?)")
        .bind(1, deviceId)
        .bind(2, appId)
        .bind(3, initScore)
        .bind(4, now)
        .bind(5, now)
        .run();
    SqlitePlayerTransaction tx(db, *playerById(db, db.lastInsertId()), now);
    if (initScore > 0) tx.changeScore(initScore, "init", "init");
    out.player = tx.player();
    out.firstLogin = true;
  });
  return out;
}

std::optional<PlayerRecord> SqliteCashStore::findPlayer(std::int64_t playerId) {
  auto r = reader();
  return playerById(*r, playerId);
}

void SqliteCashStore::withPlayer(std::int64_t playerId, std::int64_t now,
                                 const std::function<void(PlayerTransaction&)>& work) {
  write([&](SqliteDatabase& db) {
    auto p = playerById(db, playerId);
    if (!p) throw StoreError("no player " + std::to_string(playerId));
    SqlitePlayerTransaction tx(db, std::move(*p), now);
    work(tx);
  });
}

std::vector<LedgerEntry> SqliteCashStore::ledger(std::int64_t playerId) {
  auto r = reader();
  auto q = (*r).prepare(
      "SELECT delta, balance, reason, reference, msg_id, created_at FROM ledger WHERE player_id = ? ORDER BY id");
  q.bind(1, playerId);
  std::vector<LedgerEntry> out;
  while (q.step()) out.push_back({q.integer(0), q.integer(1), q.text(2), q.text(3), q.integer(4), q.integer(5)});
  return out;
}

}  // namespace cash
