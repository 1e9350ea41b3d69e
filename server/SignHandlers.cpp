/*
 * Answers four sign-in requests from the configured slots and the player's counters. A timed slot
 * has one counter per day, holding 1 after a routine sign and 2 after a re-sign, and status()
 * combines it with the current hour. The cash sign-in keeps a daily mark and a running total under
 * one counter name. Changes run inside withPlayer(), and the reply's state is read in that same
 * transaction after the writes, so it shows the result of the request.
 */
#include "server/SignHandlers.h"

#include "protocol/ValueReader.h"
#include "server/Reply.h"

namespace cash {

namespace {
std::string slotKey(int signId) { return "sign:" + std::to_string(signId); }
}  // namespace

void SignHandlers::addTo(CashRouter& router) {
  router.add("getsigndata.php", [this](const CashRequest& r) { return signData(r); });
  router.add("sign.php", [this](const CashRequest& r) { return sign(r); });
  router.add("getcashsigndata.php", [this](const CashRequest& r) { return cashSignData(r); });
  router.add("cashsign.php", [this](const CashRequest& r) { return cashSign(r); });
}

// The stored mark is looked at before the clock, so a signed slot stays signed after its hours
// pass. With beginHour 8 and intervalHour 2, an unmarked slot is locked at 7, open at 8 and 9, and
// lapsed from 10. The counter's period is the day, so a new day finds no mark and starts from 0.
int SignHandlers::status(PlayerTransaction& tx, const SignSlot& slot, std::int64_t now) const {
  const std::int64_t done = tx.counter(slotKey(slot.signId), s_.calendar.day(now));
  if (done == 1) return kSigned;
  if (done == 2) return kReSigned;
  const int hour = s_.calendar.hour(now);
  if (hour < slot.beginHour) return kLocked;
  return hour < slot.beginHour + slot.intervalHour ? kOpen : kLapsed;
}

SignHandlers::Json SignHandlers::signList(PlayerTransaction& tx, std::int64_t now) const {
  Json list = Json::array();
  for (const auto& slot : s_.config.activities.sign.slots) {
    list.push_back({{"signId", slot.signId},
                    {"beginHour", slot.beginHour},
                    {"intervalHour", slot.intervalHour},
                    {"prize", slot.prize},
                    {"repPrize", slot.repPrize},
                    {"status", status(tx, slot, now)}});
  }
  return list;
}

SignHandlers::Json SignHandlers::signData(const CashRequest& r) {
  Json reply = Reply::success();
  s_.store->readPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) { reply["signList"] = signList(tx, r.now); });
  return reply;
}

SignHandlers::Json SignHandlers::sign(const CashRequest& r) {
  auto signId = protocol::ValueReader::readInt(r.fields, "signId");
  auto mode = protocol::ValueReader::readInt(r.fields, "mode");
  const SignSlot* slot = nullptr;
  for (const auto& s : s_.config.activities.sign.slots) {
    if (signId && s.signId == *signId) slot = &s;
  }
  // Missing or unreadable numbers end here as well, before a transaction is opened; past this line
  // slot, signId and mode can be dereferenced.
  if (!slot || !mode || (*mode != kRoutine && *mode != kReSign)) return Reply::invalid("signId and mode 0 or 1 are needed");
  const std::string day = s_.calendar.day(r.now);
  std::vector<std::int64_t> paid;
  PlayerRecord player;
  Json list;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    const int now = status(tx, *slot, r.now);
    // A slot already signed answers as it stands: a repeated request pays nothing more.
    const bool done = now == kSigned || now == kReSigned;
    if (done) {
      // nothing to change
    } else if (*mode == kRoutine) {
      if (now != kOpen) throw RequestRefused("this slot is not open");
      tx.setCounter(slotKey(slot->signId), day, 1);
      // The reference names day and slot but not the mode, so routine prize and repPrize share it
      // and a slot is paid at most once a day. paid gets the amount only when changeScore() really
      // booked it; a zero prize still marks the slot.
      if (slot->prize > 0 && tx.changeScore(slot->prize, "sign", "sign:" + day + ":" + std::to_string(slot->signId))) {
        paid.push_back(slot->prize);
      }
    } else {
      if (now != kLapsed) throw RequestRefused("only a lapsed slot is signed again");
      // Re-signs of all slots share this daily counter. With reSignPerDay 3, used values 0, 1 and
      // 2 pass and 3 is refused, before anything is written.
      const std::int64_t used = tx.counter("reSign", day);
      if (used >= s_.config.activities.sign.reSignPerDay) throw RequestRefused("no more re-signs today");
      tx.setCounter("reSign", day, used + 1);
      tx.setCounter(slotKey(slot->signId), day, 2);
      if (slot->repPrize > 0 &&
          tx.changeScore(slot->repPrize, "sign", "sign:" + day + ":" + std::to_string(slot->signId))) {
        paid.push_back(slot->repPrize);
      }
    }
    // Copied after the prize so the reply carries the new score; tx is gone once the lambda
    // returns.
    player = tx.player();
    list = signList(tx, r.now);
  });
  Json reply = Reply::success();
  Reply::addScore(reply, player, paid);
  reply["signList"] = list;
  return reply;
}

SignHandlers::Json SignHandlers::cashSignReply(PlayerTransaction& tx, const std::string& day) const {
  const auto& c = s_.config.activities.sign;
  const std::string total = "cashSign:" + std::to_string(c.cashSignId);
  Json reply = Reply::success();
  // The same counter name serves two periods: the day holds 0 or 1, "all" holds the count of
  // signed days.
  reply["isTodaySigned"] = tx.counter(total, day) > 0;
  reply["signList"] = Json::array(
      {{{"signId", c.cashSignId}, {"finishSignCount", tx.counter(total, "all")}, {"signCount", c.cashSignCount}}});
  return reply;
}

SignHandlers::Json SignHandlers::cashSignData(const CashRequest& r) {
  Json reply;
  const std::string day = s_.calendar.day(r.now);
  s_.store->readPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) { reply = cashSignReply(tx, day); });
  return reply;
}

SignHandlers::Json SignHandlers::cashSign(const CashRequest& r) {
  const auto& c = s_.config.activities.sign;
  auto signId = protocol::ValueReader::readInt(r.fields, "signId");
  if (!signId || *signId != c.cashSignId) return Reply::invalid("no such sign-in");
  const std::string day = s_.calendar.day(r.now);
  const std::string total = "cashSign:" + std::to_string(c.cashSignId);
  Json reply;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    const std::int64_t done = tx.counter(total, "all");
    // A second request on the same day changes nothing and gets the current state. Once the count
    // reaches cashSignCount neither counter moves, so with a target of 7 finishSignCount stops at
    // 7.
    if (tx.counter(total, day) == 0 && done < c.cashSignCount) {
      tx.setCounter(total, day, 1);
      tx.setCounter(total, "all", done + 1);
    }
    reply = cashSignReply(tx, day);
  });
  return reply;
}

}  // namespace cash
