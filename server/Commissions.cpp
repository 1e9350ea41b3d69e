/*
 * Walks up at most two steps from the earning player, to its inviter and that player's inviter,
 * and credits each with a rounded-down share. Each credit changes the balance and then the day's
 * total per pair of players, all through the earning player's transaction.
 */
#include "server/Commissions.h"

#include <cmath>
#include <string>

#include "server/PlayerTransaction.h"
#include "server/SqlConnection.h"

namespace cash {

namespace {
void credit(PlayerTransaction& child, std::int64_t toId, int relation, std::int64_t amount, std::string_view day) {
  if (amount <= 0) return;
  PlayerTransaction& to = child.other(toId);
  // The child's msgId rises with each of its prizes, so it names this accrual once.
  const std::string reference = "commission:" + std::to_string(child.player().id) + ":" +
                                std::to_string(child.player().msgId) + ":" + std::to_string(relation);
  // When the balance did not change, the day's total must not grow either.
  if (!to.changeBalance(Currency::kCommission, amount, "commission", reference)) return;
  child.sql()
      .prepare(
          "INSERT INTO commissions (parent_id, child_id, relation, day, amount) VALUES (?, ?, ?, ?, ?) "
          "ON CONFLICT (parent_id, child_id, day) DO UPDATE SET amount = commissions.amount + excluded.amount")
      .bind(1, toId)
      .bind(2, child.player().id)
      .bind(3, relation)
      .bind(4, day)
      .bind(5, amount)
      .run();
}
}  // namespace

void Commissions::accrue(PlayerTransaction& tx, std::int64_t earned, const InviteConfig& invite, std::string_view day) {
  const std::int64_t parent = tx.player().parentId;
  if (earned <= 0 || parent == 0) return;
  // Shares round down: 150 earned at a share of 0.25 is 37.5 and credits 37, while 3 earned gives
  // 0 and credit() writes nothing.
  credit(tx, parent, kSon, static_cast<std::int64_t>(std::floor(static_cast<double>(earned) * invite.sonShare)), day);
  const std::int64_t grandparent = tx.other(parent).player().parentId;
  // Two players who invited each other would otherwise make the earner its own grandparent and pay
  // it for its own prize.
  if (grandparent == 0 || grandparent == tx.player().id) return;
  credit(tx, grandparent, kGrandson,
         static_cast<std::int64_t>(std::floor(static_cast<double>(earned) * invite.grandsonShare)), day);
}

}  // namespace cash
