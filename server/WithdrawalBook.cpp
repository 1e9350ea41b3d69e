/*
 * Keeps withdrawals from request to decision. A request passes the player's and the day's limits,
 * stores a pending row and takes the cost at once; approval then only records the payout, while
 * rejection gives the cost back and frees the day's amount. Each step that changes something also
 * leaves an audit entry. Several statements belong to one step, so the caller's transaction has to
 * surround them.
 */
#include "server/WithdrawalBook.h"

#include <optional>

#include "server/Audit.h"
#include "server/GlobalCounters.h"
#include "server/PlayerTransaction.h"
#include "server/SqlConnection.h"
#include "server/SqlPlayerTransaction.h"

namespace cash {

namespace {

// The column order is fixed by rowToWithdrawal, which reads by position; a new column must be
// added to both at the same place.
constexpr const char* kColumns =
    "SELECT id, player_id, kind, item_type, currency, cost, amount, union_id, open_id, status, payout_reference, "
    "reason, created_at, decided_at, day FROM withdrawals ";

Withdrawal rowToWithdrawal(const SqlQuery& q) {
  return {q.integer(0), q.integer(1), q.text(2), static_cast<int>(q.integer(3)), q.text(4), q.integer(5),
          q.integer(6), q.text(7),    q.text(8),  q.text(9), q.text(10), q.text(11), q.integer(12), q.integer(13), q.text(14)};
}

// Approve and reject read the row through here. The connection's lock suffix is meant to hold it
// until the decision is written; on SQLite the suffix is empty, as changes there run one at a
// time.
std::optional<Withdrawal> find(SqlConnection& db, std::int64_t id) {
  auto q = db.prepare(std::string(kColumns) + "WHERE id = ?" + db.lockRows());
  q.bind(1, id);
  return q.step() ? std::optional(rowToWithdrawal(q)) : std::nullopt;
}

// The sign of delta decides the direction: a request passes the negative cost, a refund the
// positive one. Score has its own ledger call, and any other currency name goes to the balances.
void take(PlayerTransaction& tx, std::string_view currency, std::int64_t delta, const char* reason,
          const std::string& reference) {
  if (currency == "score") {
    tx.changeScore(delta, reason, reference);
  } else {
    tx.changeBalance(currency, delta, reason, reference);
  }
}

std::int64_t held(PlayerTransaction& tx, std::string_view currency) {
  return currency == "score" ? tx.player().score : tx.balance(currency);
}

}  // namespace

// The refusals come in a fixed order, so a player who fails several checks hears only of the
// first. No row is stored and nothing is charged before all have passed.
WithdrawalBook::Outcome WithdrawalBook::request(PlayerTransaction& tx, const Request& r, const WithdrawalConfig& caps,
                                                std::string_view day) {
  const PlayerRecord& p = tx.player();
  auto& db = tx.sql();
  // Paid only to the identity the player bound on the server, whatever a request names.
  if (p.unionId.empty()) return Outcome::NotBound;
  if (db.prepare("SELECT 1 FROM withdrawals WHERE player_id = ? AND status = 'pending'").bind(1, p.id).step()) {
    return Outcome::Pending;
  }
  // Counts every withdrawal of the day whatever its status, so a rejected one still uses up one of
  // the player's requests.
  const std::int64_t today =
      db.prepare("SELECT COUNT(*) FROM withdrawals WHERE player_id = ? AND day = ?").bind(1, p.id).bind(2, day).scalar();
  if (today >= caps.dailyCountPerPlayer) return Outcome::PlayerCap;
  if (held(tx, r.currency) < r.cost) return Outcome::NotEnough;
  // A total of 0 or less means no daily cap, and the day's amount is then not counted at all.
  if (caps.dailyAmountTotal > 0) {
    // The day's total row stays locked until this transaction ends, so two servers cannot both pass the cap.
    if (GlobalCounters::add(db, "withdrawn", day, r.amount) > caps.dailyAmountTotal) {
      // Returning an outcome does not roll the transaction back, so the amount must be taken out
      // again by hand. With a cap of 1000 and 950 withdrawn, a request for 100 makes 1050, is
      // refused and leaves 950.
      GlobalCounters::add(db, "withdrawn", day, -r.amount);
      return Outcome::DailyCap;
    }
  }
  // The row comes before the charge because its new id becomes part of the charge's reference: id
  // 7 is booked as "withdrawal:7".
  const std::int64_t id = db.prepare(
                                "INSERT INTO withdrawals (player_id, kind, item_type, currency, cost, amount, union_id, "
                                "open_id, status, day, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'pending', ?, ?) "
                                "RETURNING id")
                              .bind(1, p.id)
                              .bind(2, r.kind)
                              .bind(3, r.itemType)
                              .bind(4, r.currency)
                              .bind(5, r.cost)
                              .bind(6, r.amount)
                              .bind(7, p.unionId)
                              .bind(8, p.openId)
                              .bind(9, day)
                              .bind(10, tx.now())
                              .scalar();
  take(tx, r.currency, -r.cost, "withdrawal", "withdrawal:" + std::to_string(id));
  if (r.kind == "redeem") tx.addRedeemCount(1);
  Audit::record(db, tx.now(), "player", "withdrawal.request", p.id, std::to_string(id),
                r.kind + " type " + std::to_string(r.itemType) + " amount " + std::to_string(r.amount) + " to " +
                    p.unionId);
  return Outcome::Requested;
}

// These texts are shown to the player, while approve and reject answer the operator in English.
std::string WithdrawalBook::describe(Outcome outcome) {
  switch (outcome) {
    case Outcome::Requested:
      return "提现申请已提交，等待审核";
    case Outcome::NotBound:
      return "请先绑定微信";
    case Outcome::NotEnough:
      return "余额不足";
    case Outcome::Pending:
      return "已有提现正在审核中";
    case Outcome::PlayerCap:
      return "今日提现次数已用完";
    case Outcome::DailyCap:
      return "今日提现额度已满，请明天再来";
  }
  return "";
}

// An empty string means success; otherwise the text says why nothing was changed. The status check
// lets a withdrawal be decided only once. No currency moves here, since the cost was taken with
// the request.
std::string WithdrawalBook::approve(SqlConnection& db, std::int64_t id, std::string_view payoutReference,
                                    std::int64_t now) {
  auto w = find(db, id);
  if (!w) return "no withdrawal " + std::to_string(id);
  if (w->status != kPending) return "withdrawal " + std::to_string(id) + " is " + w->status;
  if (payoutReference.empty()) return "a payout reference is needed";
  db.prepare("UPDATE withdrawals SET status = 'approved', payout_reference = ?, decided_at = ? WHERE id = ?")
      .bind(1, payoutReference)
      .bind(2, now)
      .bind(3, id)
      .run();
  Audit::record(db, now, "operator", "withdrawal.approve", w->playerId, std::to_string(id),
                std::string(payoutReference));
  return "";
}

std::string WithdrawalBook::reject(SqlConnection& db, std::int64_t id, std::string_view reason, std::int64_t now) {
  auto w = find(db, id);
  if (!w) return "no withdrawal " + std::to_string(id);
  if (w->status != kPending) return "withdrawal " + std::to_string(id) + " is " + w->status;
  db.prepare("UPDATE withdrawals SET status = 'rejected', reason = ?, decided_at = ? WHERE id = ?")
      .bind(1, reason)
      .bind(2, now)
      .bind(3, id)
      .run();
  auto player = SqlPlayerTransaction::load(db, w->playerId);
  if (!player) return "no player " + std::to_string(w->playerId);
  // The refund needs a player transaction of its own, built on the same connection so that it
  // joins the status change above.
  SqlPlayerTransaction tx(db, std::move(*player), now);
  // The refund of withdrawal 7 is booked as "refund:7", apart from the "withdrawal:7" of its
  // charge, so the ledger does not take it for a repeat.
  take(tx, w->currency, w->cost, "refund", "refund:" + std::to_string(id));
  if (w->kind == "redeem") tx.addRedeemCount(-1);
  // A rejected amount no longer counts toward its day's cap.
  if (GlobalCounters::value(db, "withdrawn", w->day) >= w->amount) GlobalCounters::add(db, "withdrawn", w->day, -w->amount);
  Audit::record(db, now, "operator", "withdrawal.reject", w->playerId, std::to_string(id),
                "refunded " + std::to_string(w->cost) + " " + w->currency + ": " + std::string(reason));
  return "";
}

// A playerId of 0 lists all players, and empty kinds list every kind.
std::vector<Withdrawal> WithdrawalBook::list(SqlConnection& db, std::int64_t playerId,
                                             const std::vector<std::string>& kinds, bool pendingFirst, int limit) {
  std::string sql = std::string(kColumns) + "WHERE (? = 0 OR player_id = ?)";
  if (!kinds.empty()) {
    sql += " AND kind IN (";
    // Only placeholders are joined into the SQL, never the kinds themselves: two kinds give "?,
    // ?".
    for (size_t i = 0; i < kinds.size(); ++i) sql += i ? ", ?" : "?";
    sql += ")";
  }
  sql += pendingFirst ? " ORDER BY CASE WHEN status = 'pending' THEN 0 ELSE 1 END, id DESC" : " ORDER BY id DESC";
  sql += " LIMIT ?";
  auto q = db.prepare(sql);
  // The indexes must follow the order of the placeholders. With two kinds, the player id takes 1
  // and 2, as the condition names it twice, the kinds take 3 and 4, and the limit takes 5.
  int i = 1;
  q.bind(i++, playerId).bind(i++, playerId);
  for (const auto& k : kinds) q.bind(i++, k);
  q.bind(i, limit);
  std::vector<Withdrawal> out;
  while (q.step()) out.push_back(rowToWithdrawal(q));
  return out;
}

}  // namespace cash
