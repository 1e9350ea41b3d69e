#pragma once
#include <cstdint>
#include <string_view>

namespace cash {

class SqlConnection;

// Counts shared by all players (spins of everyone, cards issued per section and day, points in all).
class GlobalCounters {
 public:
  static std::int64_t value(SqlConnection& db, std::string_view name, std::string_view period);
  // Adds delta and answers the new value; the row stays locked to this transaction until it ends.
  static std::int64_t add(SqlConnection& db, std::string_view name, std::string_view period, std::int64_t delta);
};

}  // namespace cash
