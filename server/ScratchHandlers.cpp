/*
 * Runs the scratch cards: a player draws a card in a section of the day, claims its prize later,
 * and can withdraw the money won. scratchCard stores the drawn prize in scratch_cards before the
 * client sees it, and claim pays from that row, so the client does not decide the amount. Each
 * kind of card has a daily stock shared by all players, counted in GlobalCounters under stockName.
 * Prizes go either to the score or to the scratch balance, and redeem requests withdrawals from
 * the latter.
 */
#include "server/ScratchHandlers.h"

#include "protocol/ValueReader.h"
#include "server/AccountHandlers.h"
#include "server/GlobalCounters.h"
#include "server/Reply.h"
#include "server/SecureRandom.h"
#include "server/WithdrawalBook.h"

namespace cash {

namespace {
// A card of this cate pays into the score; claim pays any other cate into the scratch balance.
constexpr int kCateScore = 0;
}

void ScratchHandlers::addTo(CashRouter& router) {
  router.add("getscratchdata.php", [this](const CashRequest& r) { return scratchData(r); });
  router.add("scratchcard.php", [this](const CashRequest& r) { return scratchCard(r); });
  router.add("claimscratchprize.php", [this](const CashRequest& r) { return claim(r); });
  router.add("redeemscratch.php", [this](const CashRequest& r) { return redeem(r); });
  router.add("getredeemscratchrecord.php", [this](const CashRequest& r) { return redeemRecord(r); });
}

// Section 2 and type 3 give "scratch:2:3". The day is passed beside it as the counter's period, so
// each day starts with full stock. sections() reads and scratchCard raises the same name.
std::string ScratchHandlers::stockName(int scratchId, int type) {
  return "scratch:" + std::to_string(scratchId) + ":" + std::to_string(type);
}

int ScratchHandlers::status(const ScratchSection& s, std::int64_t now) const {
  const int hour = s_.calendar.hour(now);
  if (hour < s.beginHour) return kLocked;
  // The end hour is excluded: beginHour 10 with intervalHour 2 runs during hours 10 and 11 and is
  // over from 12.
  return hour < s.beginHour + s.intervalHour ? kRunning : kOver;
}

ScratchHandlers::Json ScratchHandlers::sections(SqlConnection& db, std::int64_t now) const {
  const std::string day = s_.calendar.day(now);
  Json list = Json::array();
  for (const auto& sec : s_.config.activities.scratch.sections) {
    Json cards = Json::array();
    for (const auto& k : sec.cards) {
      const std::int64_t issued = GlobalCounters::value(db, stockName(sec.scratchId, k.type), day);
      // The floor of 0 matters when the configured count is below what was issued that day: with
      // 80 configured and 100 issued, the client gets 0 and not -20.
      cards.push_back({{"type", k.type}, {"count", k.count}, {"leftCount", std::max<std::int64_t>(0, k.count - issued)}});
    }
    list.push_back({{"scratchId", sec.scratchId},
                    {"beginHour", sec.beginHour},
                    {"intervalHour", sec.intervalHour},
                    {"status", status(sec, now)},
                    {"cardCountList", cards}});
  }
  return list;
}

ScratchHandlers::Json ScratchHandlers::scratchData(const CashRequest& r) {
  const std::string day = s_.calendar.day(r.now);
  Json reply = Reply::success();
  s_.store->readPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    reply["scratchEnabled"] = s_.config.activities.scratch.enabled;
    reply["amount"] = Reply::yuan(tx.balance(Currency::kScratch));
    reply["scratchCount"] = tx.counter("scratchTotal", "all");
    reply["dailyScratchCount"] = tx.counter("scratch", day);
    reply["scratchList"] = sections(tx.sql(), r.now);
  });
  return reply;
}

ScratchHandlers::Json ScratchHandlers::scratchCard(const CashRequest& r) {
  const auto& c = s_.config.activities.scratch;
  auto type = protocol::ValueReader::readInt(r.fields, "type");
  auto scratchId = protocol::ValueReader::readInt(r.fields, "scratchId");
  // The range also guards the prize table below, which is indexed by type - 1.
  if (!type || *type < 1 || *type > 3 || !scratchId) return Reply::invalid("type 1 to 3 and scratchId are needed");
  const ScratchSection* sec = nullptr;
  for (const auto& s : c.sections) {
    if (s.scratchId == *scratchId) sec = &s;
  }
  const ScratchKind* kind = nullptr;
  if (sec) {
    for (const auto& k : sec->cards) {
      if (k.type == *type) kind = &k;
    }
  }
  // kind is set only when sec was found, so testing it first keeps status() from being given a
  // null section.
  if (!c.enabled || !kind || status(*sec, r.now) != kRunning) return Reply::invalid("no cards of this kind now");
  const std::string day = s_.calendar.day(r.now);
  std::string refusal;
  Json reply = Reply::success();
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    auto& db = tx.sql();
    // The search uses player, day and section, the primary key of scratch_cards, and not the type:
    // a section gives a player one card a day.
    auto existing = db.prepare("SELECT cate, count, claimed FROM scratch_cards WHERE player_id = ? AND day = ? AND "
                               "scratch_id = ?");
    existing.bind(1, tx.player().id).bind(2, day).bind(3, *scratchId);
    std::int64_t cate = 0, count = 0;
    if (existing.step()) {
      // Issued once per section: asked again, the same card comes back until it is claimed.
      if (existing.integer(2) != 0) {
        refusal = "this section's card is used";
        return;
      }
      cate = existing.integer(0);
      count = existing.integer(1);
    } else {
      // Tested only for a new card, so a player at the limit can still get back one that was
      // issued but not claimed.
      if (tx.counter("scratch", day) >= c.dailyLimit) {
        refusal = "no more cards today";
        return;
      }
      // Another server may take the last card at the same moment: the count is taken back with the whole change.
      if (GlobalCounters::add(db, stockName(sec->scratchId, kind->type), day, 1) > kind->count) {
        // This must throw where the refusals above just return: the stock counter is already
        // raised, and only a rollback takes that back. With a count of 5, the sixth card raises it
        // to 6 and is refused.
        throw RequestRefused("this kind is sold out");
      }
      const auto& prizes = c.prizes[static_cast<size_t>(*type - 1)];
      std::vector<std::int64_t> weights;
      // Weights are in the order of prizes, so the picked index fits both lists.
      for (const auto& p : prizes) weights.push_back(p.weight);
      const int pick = SecureRandom::weighted(weights);
      // A negative pick means no prize was drawn. The card is still issued, as a score card with
      // count 0, which claim closes without paying.
      cate = pick < 0 ? kCateScore : prizes[static_cast<size_t>(pick)].cate;
      count = pick < 0 ? 0 : prizes[static_cast<size_t>(pick)].count;
      db.prepare("INSERT INTO scratch_cards (player_id, day, scratch_id, type, cate, count) VALUES (?, ?, ?, ?, ?, ?)")
          .bind(1, tx.player().id)
          .bind(2, day)
          .bind(3, *scratchId)
          .bind(4, *type)
          .bind(5, cate)
          .bind(6, count)
          .run();
      // The first counter is the one the daily limit is tested against; the second is a lifetime
      // total for display.
      tx.addToCounter("scratch", day, 1);
      tx.addToCounter("scratchTotal", "all", 1);
    }
    reply["scratchCount"] = tx.counter("scratchTotal", "all");
    reply["dailyScratchCount"] = tx.counter("scratch", day);
    reply["scratchList"] = sections(db, r.now);
    reply["cate"] = cate;
    reply["count"] = count;
  });
  if (!refusal.empty()) return Reply::invalid(refusal);
  return reply;
}

ScratchHandlers::Json ScratchHandlers::claim(const CashRequest& r) {
  auto scratchId = protocol::ValueReader::readInt(r.fields, "scratchId");
  const bool doubled = protocol::ValueReader::readBool(r.fields, "isDouble").value_or(false);
  if (!scratchId) return Reply::invalid("scratchId is needed");
  const auto& c = s_.config.activities.scratch;
  const std::string today = s_.calendar.day(r.now);
  std::string refusal;
  PlayerRecord player;
  std::vector<std::int64_t> scoreChanges;
  std::vector<double> amountChanges;
  std::int64_t money = 0;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    auto& db = tx.sql();
    // The newest card of the section not yet claimed (it may have been issued just before midnight).
    auto q = db.prepare(
        "SELECT day, cate, count FROM scratch_cards WHERE player_id = ? AND scratch_id = ? AND claimed = 0 "
        "ORDER BY day DESC LIMIT 1");
    q.bind(1, tx.player().id).bind(2, *scratchId);
    if (!q.step()) {
      refusal = "no card to claim";
      return;
    }
    const std::string day = q.text(0);
    const std::int64_t cate = q.integer(1);
    std::int64_t count = q.integer(2);
    // Doubles are limited by the day of the claim, not of the card. Past the limit the request is
    // not refused; the card pays its single prize.
    const bool allowDouble = doubled && tx.counter("scratchDouble", today) < c.doublePerDay;
    if (allowDouble) {
      tx.addToCounter("scratchDouble", today, 1);
      count *= 2;
    }
    // Uses the card's own day, which may be yesterday. The mark and the payment are in one change,
    // so a card cannot be paid and stay open.
    db.prepare("UPDATE scratch_cards SET claimed = 1 WHERE player_id = ? AND day = ? AND scratch_id = ?")
        .bind(1, tx.player().id)
        .bind(2, day)
        .bind(3, *scratchId)
        .run();
    // Built from the card's day and section, so a card has the same reference whenever it is
    // claimed.
    const std::string reference = "scratch:" + day + ":" + std::to_string(*scratchId);
    if (cate == kCateScore) {
      if (count > 0 && tx.changeScore(count, "scratch", reference)) scoreChanges.push_back(count);
    } else if (count > 0 && tx.changeBalance(Currency::kScratch, count, "scratch", reference)) {
      amountChanges.push_back(Reply::yuan(count));
    }
    // Counts one per claimed card whatever it paid, on the day of the claim. The two scratch
    // rankings in RankingHandlers read this counter.
    tx.addToCounter("scratchScore", today, 1);
    player = tx.player();
    money = tx.balance(Currency::kScratch);
  });
  if (!refusal.empty()) return Reply::invalid(refusal);
  Json reply = Reply::success();
  Reply::addScore(reply, player, scoreChanges);
  reply["amount"] = Reply::yuan(money);
  reply["changeAmountList"] = amountChanges;
  return reply;
}

ScratchHandlers::Json ScratchHandlers::redeem(const CashRequest& r) {
  auto type = protocol::ValueReader::readInt(r.fields, "type");
  const WithdrawalOption* option = nullptr;
  for (const auto& o : s_.config.activities.withdrawals.scratch) {
    // A missing type matches no option and is refused like an unknown one.
    if (type && o.type == *type) option = &o;
  }
  if (!option) return Reply::invalid("no such withdrawal");
  auto outcome = WithdrawalBook::Outcome::Requested;
  PlayerRecord player;
  std::int64_t money = 0;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    outcome = WithdrawalBook::request(tx, {"scratch", option->type, std::string(Currency::kScratch), option->amount,
                                           option->amount},
                                      s_.config.activities.withdrawals, s_.calendar.day(r.now));
    // Copied after the request, so the reply shows the message id and balance as the change left
    // them.
    player = tx.player();
    money = tx.balance(Currency::kScratch);
  });
  if (outcome != WithdrawalBook::Outcome::Requested) return Reply::invalid(WithdrawalBook::describe(outcome));
  Json reply = Reply::success();
  reply["amount"] = Reply::yuan(money);
  reply["msgId"] = player.msgId;
  // Reported as a negative change in yuan: an amount of 25000 becomes -2.5.
  reply["changeAmountList"] = Json::array({-Reply::yuan(option->amount)});
  return reply;
}

ScratchHandlers::Json ScratchHandlers::redeemRecord(const CashRequest& r) {
  Json reply = Reply::success();
  reply["recordList"] = AccountHandlers::records(s_, r.session->playerId, {"scratch"}, true);
  return reply;
}

}  // namespace cash
