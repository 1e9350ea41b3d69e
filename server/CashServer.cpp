#include "server/CashServer.h"

#include <httplib.h>

#include "protocol/JsonWriter.h"
#include "server/AdHandlers.h"
#include "server/CashRouter.h"
#include "server/NoticeHandlers.h"
#include "server/Reply.h"
#include "server/SessionHandlers.h"
#include "server/SqliteCashStore.h"
#include "server/TaskHandlers.h"

namespace cash {

namespace {
constexpr const char* kJson = "application/json; charset=utf-8";

void answer(httplib::Response& res, const nlohmann::ordered_json& reply) {
  res.status = 200;
  res.set_content(protocol::JsonWriter::write(reply), kJson);
}
}  // namespace

CashServer::CashServer(ServerConfig config, std::shared_ptr<const Clock> clock) {
  auto store = std::make_unique<SqliteCashStore>(config.database);
  services_ = std::make_unique<CashServices>(std::move(config), std::move(clock), std::move(store));
  router_ = std::make_unique<CashRouter>(*services_);
  sessionHandlers_ = std::make_unique<SessionHandlers>(*services_);
  taskHandlers_ = std::make_unique<TaskHandlers>(*services_);
  adHandlers_ = std::make_unique<AdHandlers>(*services_);
  noticeHandlers_ = std::make_unique<NoticeHandlers>(*services_);
  sessionHandlers_->addTo(*router_);
  taskHandlers_->addTo(*router_);
  adHandlers_->addTo(*router_);
  noticeHandlers_->addTo(*router_);
  http_ = std::make_unique<httplib::Server>();
  installRoutes();
}

CashServer::~CashServer() { stop(); }

void CashServer::installRoutes() {
  const auto& limits = services_->config.limits;
  const int threads = limits.threads;
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  http_->set_payload_max_length(limits.maxBodyBytes);
  // Headers and body go out in separate writes; without this each reply waits on a delayed ACK.
  http_->set_tcp_nodelay(true);
  // One request per connection: a worker waiting on an idle kept-alive connection serves nobody else.
  http_->set_keep_alive_max_count(1);
  // The library's default also shares the port (SO_REUSEPORT), which would let a second server on the
  // same database start silently beside the first, each with its own sessions.
  http_->set_socket_options([this](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenSocket_ = sock;
  });
  http_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    std::optional<std::string> data;
    if (req.has_param("data")) {
      data = req.get_param_value("data");
    } else if (req.has_file("data")) {
      data = req.get_file_value("data").content;
    }
    answer(res, router_->handle(req.path, data));
  });
  // Over-long bodies, unknown methods and paths: still 200 and JSON, as the client counts HTTP errors as
  // transport failures and retries them.
  http_->set_error_handler([](const httplib::Request&, httplib::Response& res) { answer(res, Reply::error()); });
  http_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) { answer(res, Reply::error()); });
}

bool CashServer::bind() {
  const auto& c = services_->config;
  if (c.port == 0) {
    port_ = http_->bind_to_any_port(c.listenAddress);
  } else {
    port_ = http_->bind_to_port(c.listenAddress, c.port) ? c.port : -1;
  }
  // The library listens with a queue of 5; with one connection per request, a burst of clients
  // overflows it and each dropped connect waits a second to retry. Listening again widens it.
  if (port_ > 0) ::listen(listenSocket_, SOMAXCONN);
  return port_ > 0;
}

int CashServer::start() {
  if (!bind()) return -1;
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

bool CashServer::run() { return bind() && http_->listen_after_bind(); }

void CashServer::stop() {
  if (http_) http_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace cash
