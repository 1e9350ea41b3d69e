#pragma once
// Drives a real cash server over loopback HTTP with real enciphered envelopes, as the game's client does.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "protocol/Endpoints.h"
#include "protocol/Envelope.h"
#include "server/CashServer.h"
#include "server/DefaultConfig.h"
#include "server/ServerLog.h"
#include "support/TempDir.h"
#include "tests/server/PgCluster.h"

namespace cash_test {

using Fields = protocol::Envelope::Fields;
using Json = nlohmann::json;

inline const std::string kPassword = "maple_snowflake";
inline const std::string kAppId = cash::DefaultConfig::kAppId;

class ManualClock : public cash::Clock {
 public:
  // 2026-03-01 10:00:00 at UTC+8.
  std::int64_t now() const override { return t_; }
  void advance(std::int64_t seconds) { t_ += seconds; }

 private:
  std::atomic<std::int64_t> t_{1772330400};
};

struct HttpReply {
  int status = 0;
  std::string body;
  Json json() const { return Json::parse(body, nullptr, false); }
};

// One device talking to the server.
class Peer {
 public:
  Peer(int port, std::string deviceId) : port_(port), deviceId_(std::move(deviceId)) {}

  HttpReply raw(const std::string& path, const std::string& body,
                const std::string& type = "application/x-www-form-urlencoded") const {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(10, 0);
    auto res = c.Post(path.c_str(), body, type.c_str());
    if (!res) return {};
    return {res->status, res->body};
  }

  Json post(const std::string& path, const Fields& fields, const std::string& password = kPassword) const {
    HttpReply r = raw(path, protocol::Envelope::formBody(*protocol::Envelope::seal(fields, password)));
    EXPECT_EQ(r.status, 200) << path;
    return r.json();
  }

  // A request of the given name at the address its template gives under the handed-out prefix.
  Json call(const std::string& name, Fields own = Fields::object()) const {
    auto e = protocol::Endpoints::find(name);
    EXPECT_TRUE(e) << name;
    Fields f = e->carriesSid ? protocol::Envelope::common(kAppId, deviceId_, sid_) : Fields::object();
    for (auto& [k, v] : own.items()) f[k] = v;
    return post(pathOf(*e), f);
  }

  Json serverList() const {
    Fields f{{"appId", kAppId},           {"deviceId", deviceId_}, {"serviceId", "scorecenter"},
             {"channelId", "qorvexgame"}, {"version", "1.0.0"},    {"isOrganic", true}};
    return post(std::string(protocol::Endpoints::kServerListPath), f);
  }

  Json login(const std::string& version = "1.0.0") {
    Json r = post(pathOf(*protocol::Endpoints::find("login.php")),
                  Fields{{"appId", kAppId}, {"deviceId", deviceId_}, {"version", version}});
    if (r.value("result", "") == "success") sid_ = r["sid"].get<std::string>();
    return r;
  }

  Json event(int type, int id, std::int64_t extra = 0, std::int64_t count = 1) const {
    return call("event.php",
                Fields{{"targetType", type}, {"targetId", id}, {"targetExtra", extra}, {"finishCount", count}});
  }

  void setSid(std::optional<std::string> sid) { sid_ = std::move(sid); }
  const std::optional<std::string>& sid() const { return sid_; }
  const std::string& deviceId() const { return deviceId_; }

  static std::string pathOf(const protocol::Endpoint& e) {
    // The handed-out prefix's path part; the new templates add a "/" of their own.
    return protocol::Endpoints::url("/cash/", e);
  }

 private:
  int port_;
  std::string deviceId_;
  std::optional<std::string> sid_;
};

// A real server on a free loopback port, with its own folder, database and clock.
class CashServerFixture : public ::testing::Test {
 protected:
  CashServerFixture() {
    cash::ServerLog::setEnabled(false);
    config = cash::DefaultConfig::make(kPassword, 0);
    config["database"] = (dir / "cash.db").string();
  }
  ~CashServerFixture() override { cash::ServerLog::setEnabled(true); }

  void startServer() {
    server.reset();
    server = std::make_unique<cash::CashServer>(cash::ServerConfig::parse(config, dir.path()), clock);
    port = server->start();
    ASSERT_GT(port, 0);
  }

  Peer peer(const std::string& deviceId) const { return Peer(port, deviceId); }
  // Puts the server on a fresh PostgreSQL database; skips the test when no cluster can be had.
  void usePostgres() {
    auto url = PgCluster::freshDatabase();
    if (!url) GTEST_SKIP() << "no PostgreSQL cluster: " << PgCluster::whyNot();
    config["database"] = *url;
  }
  cash::CashStore& store() { return *server->services().store; }

  testing_support::TempDir dir;
  nlohmann::ordered_json config;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::unique_ptr<cash::CashServer> server;
  int port = 0;
};

enum class Backend { Sqlite, Postgres };

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// A suite run once on each store.
class BothStores : public CashServerFixture, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) usePostgres();
  }
};

#define CASH_ON_BOTH_STORES(Suite) \
  INSTANTIATE_TEST_SUITE_P(Stores, Suite, ::testing::Values(cash_test::Backend::Sqlite, cash_test::Backend::Postgres), cash_test::backendName)

// The task entry of a reply's task list.
inline Json taskOf(const Json& reply, int taskId) {
  for (const auto& t : reply.value("taskList", Json::array())) {
    if (t.value("taskId", 0) == taskId) return t;
  }
  return Json();
}

}  // namespace cash_test
