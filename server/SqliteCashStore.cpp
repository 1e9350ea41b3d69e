/*
 * Runs changes to an SQLite file through one writer thread, while plain reads use leased
 * connections of their own. write() queues a job and blocks until the writer has handled its
 * batch, then returns or rethrows the job's error. Many callers thus share one BEGIN and COMMIT,
 * with a savepoint around each job. login(), withPlayer() and withDatabase() are built on write(),
 * so their callbacks run on the writer thread.
 */
#include "server/SqliteCashStore.h"

#include <pthread.h>
#include <time.h>

#include <chrono>

#include "server/SchemaMigrations.h"
#include "server/SqliteDatabase.h"
#include "server/SqlPlayerTransaction.h"

namespace cash {

SqliteCashStore::SqliteCashStore(const std::filesystem::path& file)
    : file_(file),
      db_(std::make_unique<SqliteDatabase>(file)),
      readers_([this] { return std::make_unique<SqliteDatabase>(file_); }) {
  // Migrations use the writer's connection before the thread exists, so db_ is never used by two
  // threads at once.
  SchemaMigrations::apply(*db_);
  writer_ = std::thread([this] { writerLoop(); });
  pthread_setname_np(writer_.native_handle(), "cash-writer");  // to find it in top, perf and the load bench
}

SqliteCashStore::~SqliteCashStore() {
  {
    std::lock_guard lock(queueMutex_);
    // Later write() calls now throw, but jobs already queued are still run: the writer leaves its
    // loop only when the queue is empty, and join() waits for that.
    stopping_ = true;
  }
  queued_.notify_all();
  writer_.join();
}

// The job lives on this stack frame and the queue holds just a pointer, so the function must not
// return before the writer releases it. Calling it from inside a job would block the writer on
// itself.
void SqliteCashStore::write(const std::function<void(SqliteDatabase&)>& work) {
  Job job(work);
  {
    std::lock_guard lock(queueMutex_);
    if (stopping_) throw StoreError("the store is closing");
    queue_.push_back(&job);
  }
  queued_.notify_one();
  job.committed.acquire();
  if (job.error) std::rethrow_exception(job.error);
}

namespace {
struct Stamp {
  std::int64_t wallNs;
  std::int64_t cpuNs;  // of the calling thread
  static Stamp now() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    // CPU seconds and nanoseconds are joined into one number: 2 s and 5 ns give 2000000005.
    return {std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count(),
            std::int64_t{cpu.tv_sec} * 1000000000 + cpu.tv_nsec};
  }
};
}  // namespace

void SqliteCashStore::writerLoop() {
  constexpr std::size_t kMaxBatch = 1000;
  std::vector<Job*> batch;
  for (;;) {
    {
      std::unique_lock lock(queueMutex_);
      queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, nothing left
      // The lock is held only to take jobs, so callers can queue more while the batch commits.
      // With 1500 waiting, 1000 go now and 500 in the next round, where the wait ends at once.
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(queue_.front());
        queue_.pop_front();
      }
    }
    WriterTimes spent;
    commitBatch(batch, spent);
    // A released job's caller may return at once and take the job with it: nothing touches it after.
    for (Job* j : batch) j->committed.release();
    {
      std::lock_guard lock(queueMutex_);
      times_.batches += 1;
      times_.jobs += static_cast<std::int64_t>(batch.size());
      times_.workWallNs += spent.workWallNs;
      times_.workCpuNs += spent.workCpuNs;
      times_.commitWallNs += spent.commitWallNs;
      times_.commitCpuNs += spent.commitCpuNs;
    }
    batch.clear();
  }
}

SqliteCashStore::WriterTimes SqliteCashStore::writerTimes() {
  std::lock_guard lock(queueMutex_);
  return times_;
}

// One transaction, one sync: each job inside a savepoint of its own, so a job that fails takes back only
// its own changes. When the commit itself fails, every job of the batch fails with it.
void SqliteCashStore::commitBatch(std::vector<Job*>& batch, WriterTimes& spent) {
  const Stamp start = Stamp::now();
  try {
    // IMMEDIATE takes SQLite's write lock at the start, so a busy database shows here, before any
    // job has run.
    db_->prepare("BEGIN IMMEDIATE").run();
  } catch (...) {
    for (Job* j : batch) j->error = std::current_exception();
    return;
  }
  runJobs(batch);
  const Stamp ran = Stamp::now();
  commit(batch);
  const Stamp done = Stamp::now();
  spent.workWallNs = ran.wallNs - start.wallNs;
  spent.workCpuNs = ran.cpuNs - start.cpuNs;
  spent.commitWallNs = done.wallNs - ran.wallNs;
  spent.commitCpuNs = done.cpuNs - ran.cpuNs;
}

void SqliteCashStore::runJobs(std::vector<Job*>& batch) {
  for (Job* j : batch) {
    try {
      db_->prepare("SAVEPOINT job").run();
    } catch (...) {
      j->error = std::current_exception();
      // Without a savepoint the job could not be undone alone, so its work is not started.
      continue;
    }
    try {
      (*j->work)(*db_);
      db_->prepare("RELEASE job").run();
    } catch (...) {
      j->error = std::current_exception();
      try {
        // ROLLBACK TO undoes the changes but keeps the savepoint open, hence the RELEASE after it.
        // If the second of three jobs throws, the first and third still commit.
        db_->prepare("ROLLBACK TO job").run();
        db_->prepare("RELEASE job").run();
      } catch (...) {
      }
    }
  }
}

void SqliteCashStore::commit(std::vector<Job*>& batch) {
  try {
    db_->prepare("COMMIT").run();
  } catch (...) {
    auto failed = std::current_exception();
    try {
      // Ends a transaction the failed COMMIT may have left open; otherwise the next BEGIN would
      // fail.
      db_->prepare("ROLLBACK").run();
    } catch (...) {
    }
    for (Job* j : batch) {
      // A job that failed by itself keeps its own error, which tells its caller more than the
      // commit's.
      if (!j->error) j->error = failed;
    }
  }
}

LoginResult SqliteCashStore::login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                                   std::int64_t now) {
  LoginResult out;
  // Lookup and creation are one job on the single writer, so two simultaneous first logins of a
  // device cannot both create a player. For a known device, appId and initScore are ignored.
  write([&](SqliteDatabase& db) {
    if (auto p = SqlPlayerTransaction::loadByDevice(db, deviceId)) {
      db.prepare("UPDATE players SET last_login_at = ? WHERE id = ?").bind(1, now).bind(2, p->id).run();
      SqlPlayerTransaction::ensureInviteCode(db, *p);
      out.player = *p;
      return;
    }
    const std::int64_t id = SqlPlayerTransaction::create(db, deviceId, appId, initScore, now);
    // Read back so the transaction starts from the stored row, including column defaults.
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
    // An exception from work undoes this job's changes and reaches the caller of withPlayer().
    work(tx);
  });
}

// The player id is unused because one writer already runs the jobs one after another.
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
