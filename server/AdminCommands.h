#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "server/ServerConfig.h"

namespace cash {

class CashStore;

// The operator's command line, on the same configuration and database as the running server (which sees
// its changes within a second): players, withdrawals and their decisions, device bans, maintenance, and
// closing a quiz or lottery period. Every change goes to the audit trail.
class AdminCommands {
 public:
  AdminCommands(const ServerConfig& config, CashStore& store, std::int64_t now, std::ostream& out)
      : config_(config), store_(store), now_(now), out_(out) {}
  // The exit code: 0 done, 1 refused (the reason printed), 2 a wrong command.
  int run(const std::vector<std::string>& args);
  static const char* usage();

 private:
  int players(const std::vector<std::string>& args);
  int player(std::int64_t id);
  int events(std::int64_t id, std::int64_t limit);
  int withdrawals();
  int decide(std::int64_t id, const std::string& text, bool approve);
  int closePeriod(const std::string& activity);

  const ServerConfig& config_;
  CashStore& store_;
  std::int64_t now_;
  std::ostream& out_;
};

}  // namespace cash
