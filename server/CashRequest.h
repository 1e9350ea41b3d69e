#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/SessionRegistry.h"

namespace cash {

// One deciphered request as a handler sees it.
struct CashRequest {
  std::string name;                // e.g. "event.php"
  nlohmann::json fields;           // the request object
  std::optional<Session> session;  // present for requests that carry a sid
  std::int64_t now = 0;
};

}  // namespace cash
