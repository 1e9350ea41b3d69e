// Load generator for the cash server: concurrent clients, each its own device with a real login and real
// enciphered envelopes, sending a mix of move events, video events, heartbeats and announcement requests.
// Reports requests per second and latency percentiles per request kind.
//
//   cash_load_bench [--clients N] [--seconds S]                 an in-process server on a temporary database
//   cash_load_bench --transport direct [--clients N] [--seconds S]   the same server's router called without HTTP,
//                                                                   so the store's writer has the cores to itself
//   cash_load_bench --url http://HOST:PORT --password P [--app-id ID] [--prefix /cash/] [--clients N] [--seconds S]
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "protocol/Envelope.h"
#include "server/CashRouter.h"
#include "server/CashServer.h"
#include "server/DefaultConfig.h"
#include "server/PasswordGenerator.h"
#include "server/ServerLog.h"
#include "server/SqliteCashStore.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> loginRetries{0};
using Fields = protocol::Envelope::Fields;

struct Options {
  int clients = 16;
  double seconds = 5;
  std::string host = "127.0.0.1";
  int port = 0;
  std::string password;
  std::string appId = cash::DefaultConfig::kAppId;
  std::string prefix = "/cash/";
  cash::CashRouter* direct = nullptr;  // set: requests go to this router, not over HTTP
};

struct Samples {
  std::vector<double> ms;
  long failures = 0;
};

class Client {
 public:
  Client(const Options& o, std::string device) : o_(o), http_(o.host, o.port), device_(std::move(device)) {
    http_.set_keep_alive(true);
    http_.set_tcp_nodelay(true);
    http_.set_read_timeout(30, 0);
  }

  bool login() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      auto r = post("login.php", Fields{{"appId", o_.appId}, {"deviceId", device_}, {"version", "1.0.0"}});
      if (ok(r) && r.contains("sid")) {
        sid_ = r["sid"].get<std::string>();
        playerId_ = r.value("playerId", std::int64_t{0});
        return true;
      }
      // The library's listen backlog is small, so a burst of first connections may be dropped.
      ++loginRetries;
    }
    return false;
  }

  const std::string& lastError() const { return lastError_; }
  std::int64_t playerId() const { return playerId_; }
  long movesAnswered() const { return movesAnswered_; }

  // One request of the mix; returns its kind and whether it succeeded.
  std::pair<const char*, bool> next(long n) {
    const int pick = static_cast<int>(n % 10);
    if (pick <= 5) {
      bool answered = event(2002);
      if (answered) ++movesAnswered_;
      return {"event", answered};
    }
    if (pick == 6) return {"event", event(1003)};
    if (pick <= 8) return {"heartbeat", ok(post("heartbeat.php", common()))};
    return {"getnoticelist", ok(post("/getnoticelist.php", common()))};
  }

 private:
  Fields common() const { return protocol::Envelope::common(o_.appId, device_, sid_); }
  static bool ok(const nlohmann::json& r) { return r.is_object() && r.value("result", "") == "success"; }

  bool event(int id) {
    Fields f = common();
    f["targetType"] = 100;
    f["targetId"] = id;
    f["targetExtra"] = 0;
    f["finishCount"] = 1;
    return ok(post("event.php", f));
  }

  nlohmann::json post(const std::string& name, const Fields& f) {
    if (o_.direct) {
      auto reply = o_.direct->handle(o_.prefix + name, *protocol::Envelope::seal(f, o_.password));
      return nlohmann::json::parse(reply.dump(), nullptr, false);
    }
    auto body = protocol::Envelope::formBody(*protocol::Envelope::seal(f, o_.password));
    auto res = http_.Post((o_.prefix + name).c_str(), body, "application/x-www-form-urlencoded");
    if (!res) {
      lastError_ = httplib::to_string(res.error());
      return nlohmann::json();
    }
    if (res->status != 200) return nlohmann::json();
    return nlohmann::json::parse(res->body, nullptr, false);
  }

  const Options& o_;
  httplib::Client http_;
  std::string device_;
  std::optional<std::string> sid_;
  std::int64_t playerId_ = 0;
  long movesAnswered_ = 0;  // each one paid a point (see startLocal)
  std::string lastError_;
};

double percentile(std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  size_t k = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

bool directTransport = false;

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--clients") {
      o.clients = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--seconds") {
      o.seconds = std::max(0.5, std::atof(v.c_str()));
    } else if (a == "--url") {
      auto hostStart = v.find("://") == std::string::npos ? 0 : v.find("://") + 3;
      auto colon = v.rfind(':');
      if (colon == std::string::npos || colon < hostStart) return false;
      o.host = v.substr(hostStart, colon - hostStart);
      o.port = std::atoi(v.c_str() + colon + 1);
    } else if (a == "--password") {
      o.password = v;
    } else if (a == "--app-id") {
      o.appId = v;
    } else if (a == "--prefix") {
      o.prefix = v;
    } else if (a == "--transport") {
      if (v != "direct" && v != "http") return false;
      directTransport = v == "direct";
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && (o.port == 0 || !o.password.empty()) && (o.port == 0 || !directTransport);
}

// A server on a temporary database whose move task pays on every event, so every move is a write.
std::unique_ptr<cash::CashServer> startLocal(Options& o, const std::filesystem::path& dir) {
  o.password = cash::PasswordGenerator::make();
  auto doc = cash::DefaultConfig::make(o.password, 0);
  doc["database"] = (dir / "cash.db").string();
  doc["limits"]["moveEventsPerMinute"] = 1000000;
  doc["limits"]["moveEventBurst"] = 1000000;
  doc["limits"]["threads"] = o.clients;
  for (auto& t : doc["tasks"]) {
    if (t["taskId"] == 2002) {
      t["taskCount"] = 1000000000;
      t["target"]["targetCount"] = 1;
      t["prize"] = 1;
    }
  }
  cash::ServerLog::setEnabled(false);
  auto server = std::make_unique<cash::CashServer>(cash::ServerConfig::parse(doc, dir));
  o.port = server->start();
  return server;
}

// CPU seconds the store's writer thread has used, as the kernel counts them (all it does: jobs, commits,
// queueing, waking callers); -1 when there is no such thread.
double writerThreadCpuSeconds() {
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name != "cash-writer") continue;
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the name in parentheses: state is the 3rd field, utime the 14th, stime the 15th.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
      if (i == 14) utime = std::atol(field.c_str());
      if (i == 15) stime = std::atol(field.c_str());
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return -1;
}

// The store's writer over the run: what one job costs it and what a batch's commit costs.
void printWriterTimes(const cash::SqliteCashStore::WriterTimes& a, const cash::SqliteCashStore::WriterTimes& b,
                      double elapsed) {
  const double batches = static_cast<double>(std::max<std::int64_t>(1, b.batches - a.batches));
  const double jobs = static_cast<double>(std::max<std::int64_t>(1, b.jobs - a.jobs));
  const auto us = [](std::int64_t ns) { return static_cast<double>(ns) / 1000.0; };
  std::printf("writer: %.0f batches, %.0f jobs (%.1f a batch), busy %.0f %% of the run\n", batches, jobs,
              jobs / batches,
              100.0 * us(b.workWallNs - a.workWallNs + b.commitWallNs - a.commitWallNs) / (elapsed * 1e6));
  std::printf("writer per job: work %.1f us wall, %.1f us cpu; per batch: commit %.0f us wall, %.0f us cpu\n",
              us(b.workWallNs - a.workWallNs) / jobs, us(b.workCpuNs - a.workCpuNs) / jobs,
              us(b.commitWallNs - a.commitWallNs) / batches, us(b.commitCpuNs - a.commitCpuNs) / batches);
  std::printf("writer per job, commit included: %.1f us wall, %.1f us cpu\n",
              us(b.workWallNs - a.workWallNs + b.commitWallNs - a.commitWallNs) / jobs,
              us(b.workCpuNs - a.workCpuNs + b.commitCpuNs - a.commitCpuNs) / jobs);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: see the head of bench/cash_load_bench.cpp\n");
    return 2;
  }
  std::filesystem::path dir;
  std::unique_ptr<cash::CashServer> local;
  if (o.port == 0) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cash-load-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    local = startLocal(o, dir);
    if (directTransport) o.direct = &local->router();
  }

  const double writerCpuBefore = writerThreadCpuSeconds();
  cash::SqliteCashStore::WriterTimes writerBefore;
  if (auto* sqlite = local ? dynamic_cast<cash::SqliteCashStore*>(local->services().store.get()) : nullptr) {
    writerBefore = sqlite->writerTimes();
  }
  std::mutex mutex;
  std::map<std::string, Samples> byKind;
  std::map<std::int64_t, long> answeredMoves;
  std::atomic<int> loginFailures{0};
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
  const auto begin = Clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < o.clients; ++c) {
    threads.emplace_back([&, c] {
      Client client(o, "load-" + std::to_string(c) + "-" + std::to_string(::getpid()));
      if (!client.login()) {
        std::fprintf(stderr, "login failed: %s\n", client.lastError().c_str());
        ++loginFailures;
        return;
      }
      std::map<std::string, Samples> mine;
      for (long n = c; Clock::now() < end; ++n) {
        auto t0 = Clock::now();
        auto [kind, ok] = client.next(n);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        mine[kind].ms.push_back(ms);
        if (!ok) ++mine[kind].failures;
      }
      std::lock_guard lock(mutex);
      answeredMoves[client.playerId()] = client.movesAnswered();
      for (auto& [k, s] : mine) {
        auto& all = byKind[k];
        all.ms.insert(all.ms.end(), s.ms.begin(), s.ms.end());
        all.failures += s.failures;
      }
    });
  }
  for (auto& t : threads) t.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();

  long total = 0;
  for (auto& [k, s] : byKind) total += static_cast<long>(s.ms.size());
  std::printf("cash server load: %d clients, %.1f s, %s\n", o.clients, elapsed,
              !local           ? "external server"
              : o.direct       ? "in-process router without HTTP, temporary SQLite database (WAL, full sync)"
                               : "in-process server, temporary SQLite database (WAL, full sync)");
  std::printf("all requests: %ld, %.0f requests/s, login failures %d (retried %d)\n", total,
              static_cast<double>(total) / elapsed, loginFailures.load(), loginRetries.load());
  std::printf("%-14s %9s %10s %8s %8s %8s %8s %8s\n", "kind", "requests", "req/s", "p50 ms", "p90 ms", "p99 ms",
              "max ms", "failed");
  for (auto& [k, s] : byKind) {
    std::printf("%-14s %9zu %10.0f %8.2f %8.2f %8.2f %8.2f %8ld\n", k.c_str(), s.ms.size(),
                static_cast<double>(s.ms.size()) / elapsed, percentile(s.ms, 0.5), percentile(s.ms, 0.9),
                percentile(s.ms, 0.99), *std::max_element(s.ms.begin(), s.ms.end()), s.failures);
  }
  if (auto* sqlite = local ? dynamic_cast<cash::SqliteCashStore*>(local->services().store.get()) : nullptr) {
    printWriterTimes(writerBefore, sqlite->writerTimes(), elapsed);
    const auto jobs = sqlite->writerTimes().jobs - writerBefore.jobs;
    if (writerCpuBefore >= 0 && jobs > 0) {
      std::printf("writer thread, all it did: %.1f us cpu a job\n",
                  (writerThreadCpuSeconds() - writerCpuBefore) * 1e6 / static_cast<double>(jobs));
    }
  }
  int unbooked = 0;
  if (local) {
    // Every answered move paid one point: each must be in the ledger, and the ledger must add up.
    long booked = 0;
    for (auto [playerId, answered] : answeredMoves) {
      long rows = 0;
      std::int64_t sum = 0;
      for (const auto& row : local->services().store->ledger(playerId)) {
        sum += row.delta;
        if (row.reference.rfind("task:2002:", 0) == 0) ++rows;
      }
      booked += rows;
      auto player = local->services().store->findPlayer(playerId);
      if (rows != answered || !player || player->score != sum) ++unbooked;
    }
    std::printf("paying move events answered and booked: %ld, players whose ledger disagrees: %d\n", booked,
                unbooked);
    std::error_code sizeError;
    const auto wal = std::filesystem::file_size(dir / "cash.db-wal", sizeError);
    std::printf("write-ahead log at the end: %.1f MB\n", sizeError ? 0.0 : static_cast<double>(wal) / 1e6);
    local->stop();
    local.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  return loginFailures.load() == 0 && unbooked == 0 ? 0 : 1;
}
