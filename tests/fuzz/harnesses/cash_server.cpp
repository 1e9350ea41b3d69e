// The cash server's request handling below HTTP, end to end on a fresh temporary database per input.
// Each line is one request, "NAME JSON" (NAME a request name such as "login.php"): a JSON object is
// sealed under the request password, requests that carry a sid get the common fields of the last
// login of their device first; anything else goes as the raw posted data. "wait N" moves the clock.
// After every input each player's balance must equal the sum of its ledger rows.
#include <cstdlib>
#include <filesystem>
#include <map>

#include "FuzzHarness.h"
#include "protocol/Endpoints.h"
#include "protocol/Envelope.h"
#include "server/AdHandlers.h"
#include "server/CashRouter.h"
#include "server/DefaultConfig.h"
#include "server/NoticeHandlers.h"
#include "server/ServerLog.h"
#include "server/SessionHandlers.h"
#include "server/SqliteCashStore.h"
#include "server/TaskHandlers.h"
#include "support/TempDir.h"

namespace {
const std::string kPassword = "maple_snowflake";

class StepClock : public cash::Clock {
 public:
  std::int64_t now() const override { return t_; }
  void advance(std::int64_t seconds) { t_ += seconds; }

 private:
  std::int64_t t_ = 1772330400;  // 2026-03-01 10:00 at UTC+8
};

// The server's request layer on its own database: what the HTTP front hands each posted request to.
struct Server {
  explicit Server(const std::filesystem::path& dir) {
    auto config = cash::DefaultConfig::make(kPassword, 0);
    config["database"] = (dir / "cash.db").string();
    cash::ServerConfig parsed = cash::ServerConfig::parse(config, dir);
    auto store = std::make_unique<cash::SqliteCashStore>(parsed.database);
    services = std::make_unique<cash::CashServices>(std::move(parsed), clock, std::move(store));
    router = std::make_unique<cash::CashRouter>(*services);
    session = std::make_unique<cash::SessionHandlers>(*services);
    tasks = std::make_unique<cash::TaskHandlers>(*services);
    ads = std::make_unique<cash::AdHandlers>(*services);
    notices = std::make_unique<cash::NoticeHandlers>(*services);
    session->addTo(*router);
    tasks->addTo(*router);
    ads->addTo(*router);
    notices->addTo(*router);
  }
  std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
  std::unique_ptr<cash::CashServices> services;
  std::unique_ptr<cash::CashRouter> router;
  std::unique_ptr<cash::SessionHandlers> session;
  std::unique_ptr<cash::TaskHandlers> tasks;
  std::unique_ptr<cash::AdHandlers> ads;
  std::unique_ptr<cash::NoticeHandlers> notices;
};

std::string pathOf(const std::string& name) {
  auto e = protocol::Endpoints::find(name);
  if (!e) return "/cash/" + name;
  if (e->form == protocol::TemplateForm::Fixed) return std::string(protocol::Endpoints::kServerListPath);
  return protocol::Endpoints::url("/cash/", *e);
}

void checkLedgers(cash::CashStore& store) {
  // Players are numbered from 1 in the order they first logged in.
  for (std::int64_t id = 1;; ++id) {
    auto player = store.findPlayer(id);
    if (!player) return;
    std::int64_t sum = 0;
    for (const auto& row : store.ledger(id)) sum += row.delta;
    if (sum != player->score)
      fuzz::fail("player " + std::to_string(id) + " has " + std::to_string(player->score) +
                 " points but a ledger adding up to " + std::to_string(sum));
  }
}
}  // namespace

SWEETMATCH_FUZZ_HARNESS(cash_server) {
  static const bool quiet = (cash::ServerLog::setEnabled(false), true);
  (void)quiet;
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 0);
  testing_support::TempDir dir;
  Server server(dir.path());

  std::map<std::string, std::string> sids;  // device -> sid of its last login
  std::string device = "fuzz-device";
  std::string_view rest = input;
  for (int n = 0; n < 64 && !rest.empty(); ++n) {
    size_t end = rest.find('\n');
    std::string line(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    size_t space = line.find(' ');
    std::string name = line.substr(0, space);
    std::string body = space == std::string::npos ? "" : line.substr(space + 1);
    if (name == "wait") {
      server.clock->advance(std::strtoll(body.c_str(), nullptr, 10) % 1000000000);
      continue;
    }
    server.clock->advance(1);

    std::optional<std::string> data = body;
    nlohmann::json own = nlohmann::json::parse(body, nullptr, false);
    if (own.is_object()) {
      if (own.contains("deviceId") && own["deviceId"].is_string()) device = own["deviceId"].get<std::string>();
      auto e = protocol::Endpoints::find(name);
      protocol::Envelope::Fields f = protocol::Envelope::Fields::object();
      if (e && e->carriesSid) {
        auto sid = sids.find(device);
        f = protocol::Envelope::common(cash::DefaultConfig::kAppId, device,
                                       sid == sids.end() ? std::nullopt : std::optional<std::string>(sid->second));
      } else {
        f["appId"] = cash::DefaultConfig::kAppId;
        f["deviceId"] = device;
      }
      for (auto& [k, v] : own.items()) f[k] = v;
      data = protocol::Envelope::seal(f, kPassword);
    } else if (body == "none") {
      data.reset();
    }
    nlohmann::ordered_json reply = server.router->handle(pathOf(name), data);
    if (!reply.is_object()) fuzz::fail(name + " was answered with something that is not an object");
    if (reply.contains("sid") && reply["sid"].is_string()) sids[device] = reply["sid"].get<std::string>();
  }
  checkLedgers(*server.services->store);
}
