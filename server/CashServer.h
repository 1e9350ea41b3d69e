#pragma once
#include <memory>
#include <thread>

#include "server/CashServices.h"

namespace cash {

class CashRouter;
class HttpServer;
class SessionHandlers;
class TaskHandlers;
class AdHandlers;
class NoticeHandlers;
class AccountHandlers;
class InviteHandlers;
class BonusHandlers;
class RankingHandlers;
class WheelHandlers;
class LevelPrizeHandlers;
class QuizHandlers;
class LotteryHandlers;
class ScratchHandlers;
class SignHandlers;

// The cash server: the event-driven HTTP layer in front of the router and the store. Every application
// outcome is HTTP 200 with a JSON body, including bodies over the size cap and unknown paths.
class CashServer {
 public:
  explicit CashServer(ServerConfig config, std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>());
  ~CashServer();
  CashServer(const CashServer&) = delete;
  CashServer& operator=(const CashServer&) = delete;

  // Listens on threads of its own (port 0 picks a free one); returns the port, or -1 when it cannot bind.
  int start();
  // Listens on the calling thread until stop(); false when it cannot bind.
  bool run();
  void stop();
  int port() const { return port_; }
  CashServices& services() { return *services_; }
  CashRouter& router() { return *router_; }
  std::size_t connections() const;

 private:
  bool bind();

  std::unique_ptr<CashServices> services_;
  std::unique_ptr<CashRouter> router_;
  std::unique_ptr<SessionHandlers> sessionHandlers_;
  std::unique_ptr<TaskHandlers> taskHandlers_;
  std::unique_ptr<AdHandlers> adHandlers_;
  std::unique_ptr<NoticeHandlers> noticeHandlers_;
  std::unique_ptr<AccountHandlers> accountHandlers_;
  std::unique_ptr<InviteHandlers> inviteHandlers_;
  std::unique_ptr<BonusHandlers> bonusHandlers_;
  std::unique_ptr<RankingHandlers> rankingHandlers_;
  std::unique_ptr<WheelHandlers> wheelHandlers_;
  std::unique_ptr<LevelPrizeHandlers> levelPrizeHandlers_;
  std::unique_ptr<QuizHandlers> quizHandlers_;
  std::unique_ptr<LotteryHandlers> lotteryHandlers_;
  std::unique_ptr<ScratchHandlers> scratchHandlers_;
  std::unique_ptr<SignHandlers> signHandlers_;
  std::unique_ptr<HttpServer> http_;
  int port_ = -1;
};

}  // namespace cash
