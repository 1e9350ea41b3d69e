/*
 * Runs the dividend activity: finished tasks earn points, points earn a daily share of the
 * platform's gains, and collected pieces compound into further points. The handlers take a
 * snapshot with read, decide on it inside the player's transaction, change balances and counters,
 * and read again so that toJson shows the new state. Per-day counters make each daily reward
 * payable once. Points enter through gainPoint, which keeps the player's and the global totals in
 * step, as claimDaily's division relies on both.
 */
#include "server/BonusHandlers.h"

#include <algorithm>

#include "protocol/ValueReader.h"
#include "server/GlobalCounters.h"
#include "server/Reply.h"
#include "server/SecureRandom.h"
#include "server/WithdrawalBook.h"

namespace cash {

// A snapshot of one player's dividend state and the shared totals, filled by read. Money fields
// stay in 1/10000 yuan until toJson converts them.
struct BonusHandlers::Dividend {
  bool pointClaimed = false;
  double progress = 0;
  std::int64_t point = 0;
  std::int64_t amount = 0;
  std::int64_t totalPoint = 0;
  std::int64_t todayProduced = 0;
  std::int64_t waiting = 0;
  std::int64_t platformGains = 0;
  std::int64_t totalPlatformGains = 0;
  std::int64_t pieces[kPieceKinds] = {};
  bool dailyClaimable = false;
};

void BonusHandlers::addTo(CashRouter& router) {
  router.add("getbonusdata.php", [this](const CashRequest& r) { return bonusData(r); });
  router.add("claimpoint.php", [this](const CashRequest& r) { return claimPoint(r); });
  router.add("claimdailybonusprize.php", [this](const CashRequest& r) { return claimDaily(r); });
  router.add("createbonuspiece.php", [this](const CashRequest& r) { return createPiece(r); });
  router.add("redeembonus.php", [this](const CashRequest& r) { return redeemBonus(r); });
}

BonusHandlers::Dividend BonusHandlers::read(PlayerTransaction& tx, const std::string& day) const {
  const auto& cfg = s_.config.activities.bonus;
  auto& db = tx.sql();
  Dividend d;
  d.pointClaimed = tx.counter("pointClaimed", day) > 0;
  // Capped at full: with 10 finishes needed, 7 give 0.7 and 13 give 1.
  d.progress = std::min(1.0, static_cast<double>(tx.counter("taskFinishes", day)) / cfg.finishesPerPoint);
  d.point = tx.balance(Currency::kPoint);
  d.amount = tx.balance(Currency::kBonus);
  d.totalPoint = GlobalCounters::value(db, "points", "all");
  d.todayProduced = GlobalCounters::value(db, "pointsMade", day);
  // Either 0 or 1, since a day's progress yields a single point however many tasks follow.
  d.waiting = d.progress >= 1 && !d.pointClaimed ? 1 : 0;
  d.platformGains = cfg.dailyPlatformGains;
  d.totalPlatformGains = GlobalCounters::value(db, "dividendsPaid", "all");
  // Piece types count from 1, array slots from 0.
  for (int k = 0; k < kPieceKinds; ++k) d.pieces[k] = tx.balance(Currency::piece(k + 1));
  // Yesterday's points earn today's share; points made today wait for tomorrow.
  d.dailyClaimable = d.point - tx.counter("pointsToday", day) > 0 && tx.counter("dividendClaimed", day) == 0;
  return d;
}

BonusHandlers::Json BonusHandlers::toJson(const Dividend& d) {
  Json reply = Reply::success();
  reply["isPointClaimed"] = d.pointClaimed;
  reply["activeProgress"] = d.progress;
  reply["point"] = d.point;
  reply["amount"] = Reply::yuan(d.amount);
  reply["totalPoint"] = d.totalPoint;
  reply["todayProduceCount"] = d.todayProduced;
  reply["preProduceCount"] = d.waiting;
  // An estimate over all points, today's included, whereas claimDaily divides by the older points
  // only. The test avoids dividing by zero before the first point exists.
  reply["gainsPerPoint"] = d.totalPoint > 0 ? Reply::yuan(d.platformGains) / static_cast<double>(d.totalPoint) : 0.0;
  reply["platformGains"] = Reply::yuan(d.platformGains);
  reply["totalPlatformGains"] = Reply::yuan(d.totalPlatformGains);
  Json pieces = Json::array();
  for (int k = 0; k < kPieceKinds; ++k) pieces.push_back({{"type", k + 1}, {"count", d.pieces[k]}});
  reply["pieceList"] = pieces;
  return reply;
}

BonusHandlers::Json BonusHandlers::bonusData(const CashRequest& r) {
  Dividend d;
  const std::string day = s_.calendar.day(r.now);
  s_.store->readPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) { d = read(tx, day); });
  Json reply = toJson(d);
  reply["requestClaimDailyBonusPrize"] = d.dailyClaimable;
  return reply;
}

// Adds one point to the player and to the three counters beside it. If the balance change is
// refused the counters stay as they are. Both day counters are needed by claimDaily, which
// subtracts them to leave out points made today.
void BonusHandlers::gainPoint(PlayerTransaction& tx, const std::string& day, const std::string& reference) const {
  if (!tx.changeBalance(Currency::kPoint, 1, "point", reference)) return;
  tx.addToCounter("pointsToday", day, 1);
  GlobalCounters::add(tx.sql(), "points", "all", 1);
  GlobalCounters::add(tx.sql(), "pointsMade", day, 1);
}

// Once the day's progress is complete the day's point is paid; asked again it pays nothing and answers
// isPointClaimed true, which is what stops the client asking.
BonusHandlers::Json BonusHandlers::claimPoint(const CashRequest& r) {
  Dividend d;
  const std::string day = s_.calendar.day(r.now);
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    d = read(tx, day);
    if (d.progress >= 1 && !d.pointClaimed) {
      tx.setCounter("pointClaimed", day, 1);
      gainPoint(tx, day, "point:" + day);
      // Read again so that the reply shows isPointClaimed true and the new balance.
      d = read(tx, day);
    }
  });
  return toJson(d);
}

// The day's dividend: the platform's daily gains shared by yesterday's points (all points less those made today).
BonusHandlers::Json BonusHandlers::claimDaily(const CashRequest& r) {
  Dividend d;
  const std::string day = s_.calendar.day(r.now);
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    d = read(tx, day);
    if (!d.dailyClaimable) return;
    auto& db = tx.sql();
    // Both sides leave out today's points, so points made during the day do not alter the shares.
    const std::int64_t mine = d.point - tx.counter("pointsToday", day);
    const std::int64_t all = GlobalCounters::value(db, "points", "all") - GlobalCounters::value(db, "pointsMade", day);
    // Marked before the share is worked out, so a share that rounds down to 0 still uses up the
    // day's claim.
    tx.setCounter("dividendClaimed", day, 1);
    if (all <= 0) return;
    // Multiplied before dividing to keep the fraction: gains of 1000000 with 3 of 200 points give
    // 15000, or 1.5 yuan. Dividing first would turn 3 / 200 into 0.
    const std::int64_t share = d.platformGains * mine / all;
    if (share > 0 && tx.changeBalance(Currency::kBonus, share, "dividend", "dividend:" + day)) {
      GlobalCounters::add(db, "dividendsPaid", "all", share);
    }
    d = read(tx, day);
  });
  return toJson(d);
}

// createPiece true: the day's fragment, of a kind drawn at random, once the day's point is claimed.
// createPiece false: one of each kind, piecesPerCompound times over, compound into a point.
BonusHandlers::Json BonusHandlers::createPiece(const CashRequest& r) {
  auto create = protocol::ValueReader::readBool(r.fields, "createPiece");
  if (!create) return Reply::invalid("createPiece is needed");
  const std::string day = s_.calendar.day(r.now);
  const int need = s_.config.activities.bonus.piecesPerCompound;
  Dividend d;
  int madeType = 0;
  std::string refusal;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    d = read(tx, day);
    if (*create) {
      // Two conditions, two messages: the day's point has to be claimed first, and only one
      // fragment is given per day.
      if (!d.pointClaimed || tx.counter("pieceMade", day) > 0) {
        refusal = d.pointClaimed ? "今日碎片已领取" : "完成今日进度后可领取碎片";
        return;
      }
      madeType = 1 + static_cast<int>(SecureRandom::below(kPieceKinds));
      tx.setCounter("pieceMade", day, 1);
      tx.changeBalance(Currency::piece(madeType), 1, "piece", "piece:" + day);
    } else {
      // All kinds are checked before any is taken. With 6 needed, holdings of 6, 6, 5, 6, 6 are
      // refused and nothing is deducted.
      for (auto count : d.pieces) {
        if (count < need) {
          refusal = "每种五福矿需要" + std::to_string(need) + "个才能合成分红矿";
          return;
        }
      }
      // A lifetime number keeps references distinct when a player compounds several times in a
      // day: the third uses "compound:3:1" and so on for the pieces and "compound:3" for the
      // point.
      const std::int64_t n = tx.counter("compounds", "all") + 1;
      tx.setCounter("compounds", "all", n);
      const std::string reference = "compound:" + std::to_string(n);
      for (int k = 1; k <= kPieceKinds; ++k) {
        tx.changeBalance(Currency::piece(k), -need, "compound", reference + ":" + std::to_string(k));
      }
      // The new point counts as made today, so it earns no dividend before tomorrow.
      gainPoint(tx, day, reference);
    }
    d = read(tx, day);
  });
  Json reply = toJson(d);
  if (!refusal.empty()) {
    reply["result"] = "error";
    reply["retMsg"] = refusal;
  } else if (madeType > 0) {
    // Sent only when a fragment was drawn; a compound leaves type out.
    reply["type"] = madeType;
  }
  return reply;
}

BonusHandlers::Json BonusHandlers::redeemBonus(const CashRequest& r) {
  auto type = protocol::ValueReader::readInt(r.fields, "type");
  const WithdrawalOption* option = nullptr;
  for (const auto& o : s_.config.activities.withdrawals.bonus) {
    // A missing type matches nothing and ends in the same refusal as an unknown one. If the
    // configuration repeats a type, the last entry is used.
    if (type && o.type == *type) option = &o;
  }
  if (!option) return Reply::invalid("no such withdrawal");
  const std::string day = s_.calendar.day(r.now);
  Dividend d;
  auto outcome = WithdrawalBook::Outcome::Requested;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    outcome = WithdrawalBook::request(tx, {"bonus", option->type, std::string(Currency::kBonus), option->amount, option->amount},
                                      s_.config.activities.withdrawals, day);
    // Read after a refusal too, so an error reply still carries the current balances.
    d = read(tx, day);
  });
  Json reply = toJson(d);
  if (outcome != WithdrawalBook::Outcome::Requested) {
    reply["result"] = "error";
    reply["retMsg"] = WithdrawalBook::describe(outcome);
  }
  return reply;
}

}  // namespace cash
