/*
 * Answers the lottery's requests by joining the period rules of LotteryBook to the asking player's
 * store transaction. catchData, exchange and settle run inside withPlayer and call current()
 * first, so a request from one player can carry out a draw that has come due and pay another.
 * preCatch and winningRecord only read and never draw. Replies come from two sets of fields,
 * periodFields for the running period and drawnFields for a drawn one, copied key by key onto a
 * success reply.
 */
#include "server/LotteryHandlers.h"

#include <algorithm>

#include "protocol/ValueReader.h"
#include "server/Reply.h"

namespace cash {

// s_ and book_ keep references to the services, their lottery settings and their calendar, so the
// services must outlive this object.
LotteryHandlers::LotteryHandlers(CashServices& services)
    : s_(services), book_(services.config.activities.lottery, services.calendar) {}

// The routes capture this, so the object must stay alive and in place for as long as the router
// can call them.
void LotteryHandlers::addTo(CashRouter& router) {
  router.add("getcatchdata.php", [this](const CashRequest& r) { return catchData(r); });
  router.add("exchangecatchnumber.php", [this](const CashRequest& r) { return exchange(r); });
  router.add("settleprecatch.php", [this](const CashRequest& r) { return settle(r); });
  router.add("getprecatch.php", [this](const CashRequest& r) { return preCatch(r); });
  router.add("getcatchwinningrecord.php", [this](const CashRequest& r) { return winningRecord(r); });
}

// The callback reaches the winner through tx.other(), so the prize is booked in the same
// transaction as the draw: both are committed or neither, also when the winner is not the player
// asking.
Period LotteryHandlers::current(PlayerTransaction& tx, std::int64_t now) const {
  return book_.current(tx.sql(), now, [&](std::int64_t id) -> PlayerTransaction& { return tx.other(id); });
}

LotteryHandlers::Json LotteryHandlers::runsOf(SqlConnection& db, std::int64_t periodId, std::int64_t playerId) {
  auto q = db.prepare("SELECT number, count FROM catch_runs WHERE period_id = ? AND player_id = ? ORDER BY number");
  q.bind(1, periodId).bind(2, playerId);
  Json list = Json::array();
  while (q.step()) list.push_back({{"number", q.integer(0)}, {"count", q.integer(1)}});
  return list;
}

// A result above 0 is the id of a period whose result this player has yet to be shown; settle
// moves the catchSettled counter on to that id.
std::int64_t LotteryHandlers::unsettled(PlayerTransaction& tx) {
  return ActivityPeriods::unsettled(tx, LotteryBook::kActivity, "catch_runs", "catchSettled");
}

LotteryHandlers::Json LotteryHandlers::periodFields(PlayerTransaction& tx, const Period& p) const {
  const auto& c = s_.config.activities.lottery;
  Json f;
  f["activityId"] = p.id;
  // firstAt is 0 until somebody exchanges a number, and the client then gets "" rather than a
  // formatted zero time.
  f["firstCatchTime"] = p.firstAt ? s_.calendar.dateTime(p.firstAt) : "";
  f["activityStatus"] = c.enabled ? 1 : 0;
  f["catchNumberLimit"] = c.numbers;
  f["prize"] = c.prize;
  f["countLimit"] = c.countLimit;
  f["allPlayersCatchCount"] = p.taken;
  f["displayActivityId"] = std::to_string(p.id);
  f["numberList"] = runsOf(tx.sql(), p.id, tx.player().id);
  // Tells the client that a call to settleprecatch.php has a result to show.
  f["requestSettlePreCatch"] = unsettled(tx) > 0;
  return f;
}

// Meant for periods already drawn: winner, number and prize are taken from p as they stand. The
// names are looked up at each call, so they are the winner's present ones.
LotteryHandlers::Json LotteryHandlers::drawnFields(SqlConnection& db, const Period& p) const {
  auto q = db.prepare("SELECT nickname, head_img_url FROM players WHERE id = ?");
  q.bind(1, p.winnerId);
  // Without a players row for winnerId the columns must not be read, so both texts become "".
  const bool known = q.step();
  return {{"activityId", p.id},
          {"displayActivityId", std::to_string(p.id)},
          {"catchNumber", p.number},
          {"prize", p.prize},
          {"playerId", p.winnerId},
          {"catchCount", p.winnerCount},
          {"beginTime", s_.calendar.dateTime(p.beginAt)},
          {"endTime", s_.calendar.dateTime(p.endAt)},
          {"firstCatchTime", s_.calendar.dateTime(p.firstAt)},
          {"nickname", known ? q.text(0) : ""},
          {"headImgUrl", known ? q.text(1) : ""}};
}

LotteryHandlers::Json LotteryHandlers::catchData(const CashRequest& r) {
  Json fields;
  s_.store->withPlayer(r.session->playerId, r.now,
                       [&](PlayerTransaction& tx) { fields = periodFields(tx, current(tx, r.now)); });
  Json reply = Reply::success();
  for (auto& [k, v] : fields.items()) reply[k] = v;
  return reply;
}

// Takes as many numbers as the request, the player's share, the period and the tickets allow, and
// pays for them in the same transaction. Refusals are noted in a local and answered after the
// transaction, so a draw made by current() is still committed.
LotteryHandlers::Json LotteryHandlers::exchange(const CashRequest& r) {
  const auto& c = s_.config.activities.lottery;
  // A request without a usable count reads as 0 and is turned down before the store is touched.
  const std::int64_t asked = protocol::ValueReader::readInt(r.fields, "count").value_or(0);
  if (asked < 1) return Reply::invalid("count must be at least 1");
  int refusal = 0;
  Json fields;
  std::int64_t tickets = 0;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    auto& db = tx.sql();
    Period p = current(tx, r.now);
    const std::int64_t held = db.prepare("SELECT COALESCE(SUM(count + 1), 0) FROM catch_runs WHERE period_id = ? AND "
                                         "player_id = ?")
                                  .bind(1, p.id)
                                  .bind(2, tx.player().id)
                                  .scalar();
    tickets = tx.balance(Currency::kTicket);
    // The request is cut down rather than refused. Asking for 50 with 20 left in the share, 500
    // left in the period and 12 tickets gives n = 12. Here n may still be 0 or less, but each such
    // case is caught by a branch below, so take() gets at least 1.
    const std::int64_t n = std::min({asked, c.countLimit - held, c.numbers - p.taken, tickets});
    // The order decides which reason the player sees when several apply: a closed activity comes
    // before a full period, then the player's share, then the tickets.
    if (!c.enabled) {
      refusal = kClosed;
    } else if (book_.full(p)) {
      refusal = kFull;
    } else if (held >= c.countLimit) {
      refusal = kShareFull;
    } else if (tickets <= 0) {
      refusal = kNoTickets;
    } else {
      const std::int64_t first = book_.take(db, p, tx.player().id, n, r.now);
      // The reference names the period and the run's first number, such as "catch:7:120". A number
      // is handed out once per period, so each run gets a reference of its own.
      tx.changeBalance(Currency::kTicket, -n, "catch", "catch:" + std::to_string(p.id) + ":" + std::to_string(first));
      // Keeps the local in step with the charge, since the reply is built after the transaction is
      // over.
      tickets -= n;
    }
    if (refusal == 0) fields = periodFields(tx, p);
  });
  if (refusal != 0) {
    // Indexed by the negated refusal, so the order must follow the constants in the header:
    // kNoTickets is -3 and picks messages[3]. Entry 0 only fills the place of "no refusal".
    static const char* const messages[] = {"", "本期号码已全部兑换，请等待开奖", "本期兑换数量已达上限", "夺宝券不足",
                                           "活动未开启"};
    Json reply = Reply::invalid(messages[-refusal]);
    reply["retCode"] = refusal;
    return reply;
  }
  Json reply = Reply::success();
  reply["ticket"] = tickets;
  for (auto& [k, v] : fields.items()) reply[k] = v;
  return reply;
}

// Shows a player the result of a period it took part in and marks that period as shown, in one
// transaction, so a repeated call does not bring the same one up again.
LotteryHandlers::Json LotteryHandlers::settle(const CashRequest& r) {
  Json fields;
  PlayerRecord player;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    // Called only for its effect: a period whose draw time has come is drawn now and can be
    // settled by this very request.
    current(tx, r.now);
    const std::int64_t id = unsettled(tx);
    auto p = id > 0 ? ActivityPeriods::find(tx.sql(), LotteryBook::kActivity, id) : std::nullopt;
    if (!p) return;
    tx.setCounter("catchSettled", "all", p->id);
    fields = drawnFields(tx.sql(), *p);
    fields["preNumberList"] = runsOf(tx.sql(), p->id, tx.player().id);
    // Copied out because the transaction's record is gone after the callback. It is read after
    // current(), which may just have paid this player.
    player = tx.player();
  });
  // fields is still null when the callback returned early, which means there was nothing to
  // settle.
  if (fields.is_null()) return Reply::invalid("no period to settle");
  // The prize went to the winner at the draw; this shows the result and the current score.
  Json reply = Reply::success();
  Reply::addScore(reply, player, {});
  for (auto& [k, v] : fields.items()) reply[k] = v;
  return reply;
}

// Shows the latest drawn period the player held numbers in. Unlike settle it marks nothing, so it
// can be asked again and again.
LotteryHandlers::Json LotteryHandlers::preCatch(const CashRequest& r) {
  Json reply = Reply::success();
  s_.store->read([&](SqlConnection& db) {
    const std::int64_t id = db.prepare(
                                  "SELECT MAX(p.id) FROM periods p WHERE p.activity = 'catch' AND p.drawn = 1 AND "
                                  "EXISTS (SELECT 1 FROM catch_runs c WHERE c.period_id = p.id AND c.player_id = ?)")
                              .bind(1, r.session->playerId)
                              .scalar();
    auto p = id > 0 ? ActivityPeriods::find(db, LotteryBook::kActivity, id) : std::nullopt;
    // A player with no such period gets the plain success reply without the period's fields.
    if (!p) return;
    reply["recordList"] = Json::array();
    // Held in a local: a temporary's items() would outlive the temporary in the loop.
    const Json drawn = drawnFields(db, *p);
    for (auto& [k, v] : drawn.items()) reply[k] = v;
    reply["preNumberList"] = runsOf(db, p->id, r.session->playerId);
  });
  return reply;
}

// Lists drawn periods with their winners; without isSelf the wins of all players are listed.
LotteryHandlers::Json LotteryHandlers::winningRecord(const CashRequest& r) {
  const bool self = protocol::ValueReader::readBool(r.fields, "isSelf").value_or(false);
  Json list = Json::array();
  s_.store->read([&](SqlConnection& db) {
    for (const auto& p : ActivityPeriods::drawn(db, LotteryBook::kActivity, 30)) {
      // The filter works on the list already fetched, so isSelf shows the player's wins among
      // those periods.
      if (self && p.winnerId != r.session->playerId) continue;
      list.push_back(drawnFields(db, p));
    }
  });
  Json reply = Reply::success();
  reply["recordList"] = list;
  return reply;
}

}  // namespace cash
