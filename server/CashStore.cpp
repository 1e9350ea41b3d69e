#include "server/CashStore.h"

namespace cash {

std::vector<LedgerEntry> CashStore::ledgerOf(SqlConnection& db, std::int64_t playerId) {
  auto q = db.prepare(
      "SELECT currency, delta, balance, reason, reference, msg_id, created_at FROM ledger WHERE player_id = ? "
      "ORDER BY id");
  q.bind(1, playerId);
  std::vector<LedgerEntry> out;
  while (q.step()) {
    out.push_back({q.text(0), q.integer(1), q.integer(2), q.text(3), q.text(4), q.integer(5), q.integer(6)});
  }
  return out;
}

}  // namespace cash
