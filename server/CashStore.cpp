/*
 * Holds the reads that do not depend on the kind of database, written against SqlConnection alone.
 */
#include "server/CashStore.h"

#include "server/SqlPlayerTransaction.h"

namespace cash {

std::vector<LedgerEntry> CashStore::ledgerOf(SqlConnection& db, std::int64_t playerId) {
  auto q = db.prepare(
      "SELECT currency, delta, balance, reason, reference, msg_id, created_at FROM ledger WHERE player_id = ? "
      "ORDER BY id");
  q.bind(1, playerId);
  std::vector<LedgerEntry> out;
  while (q.step()) {
    // Values are taken by position, so the SELECT list and the fields of LedgerEntry must keep the
    // same order. Columns count from 0, bound parameters from 1.
    out.push_back({q.text(0), q.integer(1), q.integer(2), q.text(3), q.text(4), q.integer(5), q.integer(6)});
  }
  return out;
}

void CashStore::readPlayer(std::int64_t playerId, std::int64_t now,
                           const std::function<void(PlayerTransaction&)>& work) {
  read([&](SqlConnection& db) {
    auto p = SqlPlayerTransaction::load(db, playerId, false);
    // A missing player throws before work is called, so work can rely on a loaded record.
    if (!p) throw StoreError("no player " + std::to_string(playerId));
    SqlPlayerTransaction tx(db, std::move(*p), now);
    work(tx);
  });
}

}  // namespace cash
