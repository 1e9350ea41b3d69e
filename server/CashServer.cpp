/*
 * Builds the server from the inside out: store, services, router, handler groups, and last the
 * HTTP layer, whose callback passes each path and body to the router and writes the JSON answer.
 * The handler groups are members because they work on the shared services for as long as the
 * router may call them. Both start() and run() bind first and differ in whose thread then serves.
 */
#include "server/CashServer.h"

#include "protocol/JsonWriter.h"
#include "server/AccountHandlers.h"
#include "server/AdHandlers.h"
#include "server/BonusHandlers.h"
#include "server/InviteHandlers.h"
#include "server/LevelPrizeHandlers.h"
#include "server/LotteryHandlers.h"
#include "server/QuizHandlers.h"
#include "server/RankingHandlers.h"
#include "server/ScratchHandlers.h"
#include "server/SignHandlers.h"
#include "server/WheelHandlers.h"
#include "server/CashRouter.h"
#include "server/HttpServer.h"
#include "server/NoticeHandlers.h"
#include "server/Reply.h"
#include "server/SessionHandlers.h"
#include "server/Stores.h"
#include "server/TaskHandlers.h"

namespace cash {

namespace {
// Limits holds plain numbers of seconds, which become chrono durations here. Settings not assigned
// keep the defaults of HttpSettings.
HttpSettings httpSettings(const Limits& l) {
  HttpSettings h;
  h.maxBodyBytes = l.maxBodyBytes;
  h.handlerThreads = l.threads;
  h.ioThreads = l.ioThreads;
  h.maxConnections = l.maxConnections;
  h.idleTimeout = std::chrono::seconds(l.idleTimeoutSeconds);
  h.headerTimeout = std::chrono::seconds(l.headerTimeoutSeconds);
  h.bodyTimeout = std::chrono::seconds(l.bodyTimeoutSeconds);
  return h;
}
}  // namespace

CashServer::CashServer(ServerConfig config, std::shared_ptr<const Clock> clock) {
  // The store is opened in a statement of its own because the next line moves config away; within
  // one call the order of the two would be unspecified. From there on the configuration is read
  // through services_.
  auto store = Stores::open(config);
  services_ = std::make_unique<CashServices>(std::move(config), std::move(clock), std::move(store));
  router_ = std::make_unique<CashRouter>(*services_);
  sessionHandlers_ = std::make_unique<SessionHandlers>(*services_);
  taskHandlers_ = std::make_unique<TaskHandlers>(*services_);
  adHandlers_ = std::make_unique<AdHandlers>(*services_);
  noticeHandlers_ = std::make_unique<NoticeHandlers>(*services_);
  // Registration order matters only if two groups claim one name: the router keeps the later one.
  sessionHandlers_->addTo(*router_);
  taskHandlers_->addTo(*router_);
  adHandlers_->addTo(*router_);
  noticeHandlers_->addTo(*router_);
  accountHandlers_ = std::make_unique<AccountHandlers>(*services_);
  inviteHandlers_ = std::make_unique<InviteHandlers>(*services_);
  bonusHandlers_ = std::make_unique<BonusHandlers>(*services_);
  rankingHandlers_ = std::make_unique<RankingHandlers>(*services_);
  wheelHandlers_ = std::make_unique<WheelHandlers>(*services_);
  levelPrizeHandlers_ = std::make_unique<LevelPrizeHandlers>(*services_);
  quizHandlers_ = std::make_unique<QuizHandlers>(*services_);
  lotteryHandlers_ = std::make_unique<LotteryHandlers>(*services_);
  scratchHandlers_ = std::make_unique<ScratchHandlers>(*services_);
  signHandlers_ = std::make_unique<SignHandlers>(*services_);
  accountHandlers_->addTo(*router_);
  inviteHandlers_->addTo(*router_);
  bonusHandlers_->addTo(*router_);
  rankingHandlers_->addTo(*router_);
  wheelHandlers_->addTo(*router_);
  levelPrizeHandlers_->addTo(*router_);
  quizHandlers_->addTo(*router_);
  lotteryHandlers_->addTo(*router_);
  scratchHandlers_->addTo(*router_);
  signHandlers_->addTo(*router_);
  // Over-long bodies, other methods and unknown paths are still 200 and JSON: the client counts HTTP
  // errors as transport failures and retries them.
  http_ = std::make_unique<HttpServer>(
      httpSettings(services_->config.limits),
      [this](std::string_view path, const std::optional<std::string>& data) {
        // The callback reaches router_ through this, so the server must stay at one address while
        // HTTP runs; copying is deleted in the class.
        return protocol::JsonWriter::write(router_->handle(path, data));
      },
      protocol::JsonWriter::write(Reply::error()));
}

// HTTP is stopped and destroyed before the router, handlers and services that its callback uses.
CashServer::~CashServer() {
  stop();
  http_.reset();
}

// Keeps the port that listen() reports, not the configured one, so port() is right even when 0 was
// configured. A result of zero or less counts as failure.
bool CashServer::bind() {
  const auto& c = services_->config;
  port_ = http_->listen(c.listenAddress, c.port);
  return port_ > 0;
}

int CashServer::start() {
  if (!bind()) return -1;
  http_->start();
  return port_;
}

// Returns true only after http_->run() has ended, so the result tells whether it served at all.
bool CashServer::run() {
  if (!bind()) return false;
  http_->run();
  return true;
}

void CashServer::stop() {
  if (http_) http_->stop();
}

std::size_t CashServer::connections() const { return http_->connections(); }

}  // namespace cash
