#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cash {

class SqlConnection;

struct AuditEntry {
  std::int64_t id = 0;
  std::int64_t at = 0;
  std::string actor;   // "player" or "operator"
  std::string action;  // e.g. "withdrawal.request", "withdrawal.approve", "identity.bind", "device.ban"
  std::int64_t playerId = 0;
  std::string subject;  // what was acted on: a withdrawal id, a device id
  std::string detail;
};

// The append-only trail of money and operator actions, written in the transaction of the action itself.
class Audit {
 public:
  static void record(SqlConnection& db, std::int64_t at, std::string_view actor, std::string_view action,
                     std::int64_t playerId, std::string_view subject, std::string_view detail);
  static std::vector<AuditEntry> recent(SqlConnection& db, int limit);
};

}  // namespace cash
