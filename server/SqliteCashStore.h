#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

#include "server/CashStore.h"
#include "server/ConnectionPool.h"

namespace cash {

class SqliteDatabase;

// The embedded store: one SQLite file (WAL, full sync), its schema created and migrated when it opens.
// Changes go to one writer thread, which runs them one after another, so two changes of one player never
// overwrite each other, and commits whatever queued up meanwhile as one transaction with one disk sync.
// A caller returns only once the transaction holding its change is durable; a change that throws is
// rolled back alone. Reads use connections of their own beside the writer.
class SqliteCashStore : public CashStore {
 public:
  // What the writer spent so far, summed over its batches (for the load bench).
  struct WriterTimes {
    std::int64_t batches = 0;
    std::int64_t jobs = 0;
    std::int64_t workWallNs = 0;  // running the jobs
    std::int64_t workCpuNs = 0;
    std::int64_t commitWallNs = 0;  // the commit and its sync
    std::int64_t commitCpuNs = 0;
  };

  explicit SqliteCashStore(const std::filesystem::path& file);
  ~SqliteCashStore() override;

  LoginResult login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                    std::int64_t now) override;
  std::optional<PlayerRecord> findPlayer(std::int64_t playerId) override;
  void withPlayer(std::int64_t playerId, std::int64_t now,
                  const std::function<void(PlayerTransaction&)>& work) override;
  std::vector<LedgerEntry> ledger(std::int64_t playerId) override;
  void withDatabase(std::int64_t now, const std::function<void(SqlConnection&)>& work) override;
  void read(const std::function<void(SqlConnection&)>& work) override;
  WriterTimes writerTimes();

 private:
  struct Job {
    explicit Job(const std::function<void(SqliteDatabase&)>& w) : work(&w) {}
    const std::function<void(SqliteDatabase&)>* work;
    std::exception_ptr error;
    std::binary_semaphore committed{0};  // released once the batch is durable (or failed): wakes only this caller
  };

  // Runs work on the writer inside the next batch; returns once that batch is committed, rethrowing what work threw.
  void write(const std::function<void(SqliteDatabase&)>& work);
  void writerLoop();
  void commitBatch(std::vector<Job*>& batch, WriterTimes& spent);
  void runJobs(std::vector<Job*>& batch);
  void commit(std::vector<Job*>& batch);

  const std::filesystem::path file_;
  std::unique_ptr<SqliteDatabase> db_;  // the writer's own connection

  std::mutex queueMutex_;
  std::condition_variable queued_;
  std::deque<Job*> queue_;
  bool stopping_ = false;
  std::thread writer_;
  WriterTimes times_;  // guarded by queueMutex_
  ConnectionPool<SqliteDatabase> readers_;
};

}  // namespace cash
