/*
 * Serves the wheel's data and its spins. A spin runs inside one player transaction that checks the
 * client's code against the player's total, then the daily count, draws a prize by weight, raises
 * the counters and pays. The reply is built afterwards from values copied out of the transaction.
 */
#include "server/WheelHandlers.h"

#include "protocol/ValueReader.h"
#include "server/GlobalCounters.h"
#include "server/Reply.h"
#include "server/SecureRandom.h"

namespace cash {

void WheelHandlers::addTo(CashRouter& router) {
  router.add("getwheeldata.php", [this](const CashRequest& r) { return wheelData(r); });
  router.add("rotatewheel.php", [this](const CashRequest& r) { return rotate(r); });
}

// The result lies in 0 to 9999 for a non-negative count and key: count 3 and key 5 give 23757 + 5
// = 23762, so 3762. Taking the remainder first keeps the product small, and the codes repeat after
// 10000 spins.
int WheelHandlers::seccode(std::int64_t rotateCount, int key) {
  return static_cast<int>((rotateCount % 10000 * 7919 + key) % 10000);
}

WheelHandlers::Json WheelHandlers::wheelData(const CashRequest& r) {
  const auto& w = s_.config.activities.wheel;
  const std::string day = s_.calendar.day(r.now);
  Json reply = Reply::success();
  s_.store->readPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    reply["rotateCount"] = tx.counter("wheelTotal", "all");
    reply["dailyRotateCount"] = tx.counter("wheel", day);
    reply["allPlayersRotateCount"] = GlobalCounters::value(tx.sql(), "wheel", "all");
  });
  reply["wheelEnabled"] = w.enabled;
  Json prizes = Json::array();
  for (const auto& p : w.prizes) prizes.push_back({{"prizeId", p.prizeId}, {"descr", p.descr}, {"prize", p.prize}});
  reply["prizeList"] = prizes;
  reply["dailyRotateCountLimit"] = w.dailyLimit;
  return reply;
}

WheelHandlers::Json WheelHandlers::rotate(const CashRequest& r) {
  const auto& w = s_.config.activities.wheel;
  if (!w.enabled) return Reply::invalid("the wheel is closed");
  auto code = protocol::ValueReader::readInt(r.fields, "seccode");
  if (!code) return Reply::invalid("seccode is needed");
  const std::string day = s_.calendar.day(r.now);
  std::string refusal;
  std::int64_t total = 0, daily = 0, all = 0;
  // Points into the configuration, so it stays usable after the transaction ends.
  const WheelPrize* won = nullptr;
  std::vector<std::int64_t> paid;
  PlayerRecord player;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    total = tx.counter("wheelTotal", "all");
    daily = tx.counter("wheel", day);
    // Both refusals return before any write. A spin raises the total, so a resent request carries
    // the code of the old total and stops here.
    if (*code != seccode(total, w.seccodeKey)) {
      refusal = "stale or wrong seccode";
      return;
    }
    if (daily >= w.dailyLimit) {
      refusal = "no spins left today";
      return;
    }
    std::vector<std::int64_t> weights;
    for (const auto& p : w.prizes) weights.push_back(p.weight);
    won = &w.prizes[static_cast<size_t>(SecureRandom::weighted(weights))];
    tx.setCounter("wheelTotal", "all", ++total);
    tx.setCounter("wheel", day, ++daily);
    all = GlobalCounters::add(tx.sql(), "wheel", "all", 1);
    // The total is already raised: the spin after 3 earlier ones is booked as "wheel:4". A prize
    // of 0 makes no ledger entry, yet the spin counts.
    if (won->prize > 0 && tx.changeScore(won->prize, "wheel", "wheel:" + std::to_string(total))) {
      paid.push_back(won->prize);
    }
    player = tx.player();
  });
  if (!refusal.empty()) return Reply::invalid(refusal);
  Json reply = Reply::success();
  reply["rotateCount"] = total;
  reply["dailyRotateCount"] = daily;
  reply["allPlayersRotateCount"] = all;
  Reply::addScore(reply, player, paid);
  // Without a refusal a prize was drawn, so the pointer is set here.
  reply["prizeId"] = won->prizeId;
  return reply;
}

}  // namespace cash
