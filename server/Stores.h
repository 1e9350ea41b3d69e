#pragma once
#include <memory>

#include "server/CashStore.h"
#include "server/ServerConfig.h"

namespace cash {

// The store the configuration names: PostgreSQL for a postgresql:// address, else the SQLite file.
class Stores {
 public:
  static std::unique_ptr<CashStore> open(const ServerConfig& config);
};

}  // namespace cash
