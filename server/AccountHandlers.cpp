#include "server/AccountHandlers.h"

#include <cmath>

#include "protocol/ReplyStatus.h"
#include "protocol/ValueReader.h"
#include "server/Audit.h"
#include "server/Reply.h"
#include "server/ServerLog.h"
#include "server/WithdrawalBook.h"

namespace cash {

namespace {
using protocol::ValueReader;

std::string field(const nlohmann::json& f, const char* key) { return ValueReader::readText(f, key).value_or(""); }

int retCodeOf(WithdrawalBook::Outcome o) {
  switch (o) {
    case WithdrawalBook::Outcome::Requested:
      return AccountHandlers::kRedeemOk;
    case WithdrawalBook::Outcome::NotBound:
      return AccountHandlers::kRedeemNotBound;
    case WithdrawalBook::Outcome::NotEnough:
      return AccountHandlers::kRedeemNotEnough;
    default:
      return AccountHandlers::kRedeemFailed;
  }
}
}  // namespace

void AccountHandlers::addTo(CashRouter& router) {
  router.add("redeem.php", [this](const CashRequest& r) { return redeem(r); });
  router.add("getredeemrecord.php", [this](const CashRequest& r) { return redeemRecord(r); });
  router.add("queryauthentication.php", [this](const CashRequest& r) { return queryAuthentication(r); });
  router.add("bindweixin.php", [this](const CashRequest& r) { return bindWeixin(r); });
  router.add("rebornscore.php", [this](const CashRequest& r) { return rebornScore(r); });
}

int AccountHandlers::resultCode(const Withdrawal& w) {
  if (w.status == "approved") return kRecordPaid;
  if (w.status == WithdrawalBook::kPending) return kRecordPending;
  return kRecordRefunded;
}

AccountHandlers::Json AccountHandlers::redeem(const CashRequest& r) {
  // The unionId and openId of the request are not read: a withdrawal goes to the identity bound on the server.
  auto type = ValueReader::readInt(r.fields, "type");
  const RedeemItem* item = nullptr;
  for (const auto& i : s_.config.redeemItems) {
    if (type && i.type == *type) item = &i;
  }
  auto refuse = [](int code, const std::string& message) {
    Json reply = Reply::invalid(message);
    reply["retCode"] = code;
    return reply;
  };
  if (!item) return refuse(kRedeemWrongType, "no such withdrawal");
  const std::string day = s_.calendar.day(r.now);
  WithdrawalBook::Outcome outcome{};
  PlayerRecord player;
  bool conditionsMet = true;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    // Items that ask for days of cash sign-in (adcount) or allow a number of withdrawals (count).
    const auto& sign = s_.config.activities.sign;
    if (item->adcount > 0 && tx.counter("cashSign:" + std::to_string(sign.cashSignId), "all") < item->adcount) {
      conditionsMet = false;
      return;
    }
    if (item->count > 0) {
      const auto done = tx.sql()
                            .prepare("SELECT COUNT(*) FROM withdrawals WHERE player_id = ? AND kind = 'redeem' AND "
                                     "item_type = ? AND status IN ('pending', 'approved')")
                            .bind(1, tx.player().id)
                            .bind(2, item->type)
                            .scalar();
      if (done >= item->count) {
        conditionsMet = false;
        return;
      }
    }
    const auto amount = static_cast<std::int64_t>(std::llround(item->amount * 10000));
    outcome = WithdrawalBook::request(tx, {"redeem", item->type, "score", item->score, amount},
                                      s_.config.activities.withdrawals, day);
    player = tx.player();
  });
  if (!conditionsMet) return refuse(kRedeemFailed, "this withdrawal's conditions are not met");
  if (outcome != WithdrawalBook::Outcome::Requested) return refuse(retCodeOf(outcome), WithdrawalBook::describe(outcome));
  ServerLog::info("withdrawal requested by player " + std::to_string(player.id));
  Json reply = Reply::success();
  reply["retCode"] = kRedeemOk;
  reply["score"] = player.score;
  reply["msgId"] = player.msgId;
  reply["redeemCount"] = player.redeemCount;
  reply["redpacketList"] = Reply::redeemItems(s_.config.redeemItems);
  return reply;
}

nlohmann::ordered_json AccountHandlers::records(CashServices& s, std::int64_t playerId,
                                                const std::vector<std::string>& kinds, bool wholeYuan) {
  std::vector<Withdrawal> list;
  s.store->read([&](SqlConnection& db) { list = WithdrawalBook::list(db, playerId, kinds, false, 50); });
  Json out = Json::array();
  for (const auto& w : list) {
    Json row;
    row["payTime"] = s.calendar.dateTime(w.decidedAt ? w.decidedAt : w.createdAt);
    if (wholeYuan) {
      row["amount"] = w.amount / 10000;
    } else {
      row["amount"] = static_cast<double>(w.amount) / 10000.0;
    }
    row["resultCode"] = resultCode(w);
    out.push_back(row);
  }
  return out;
}

AccountHandlers::Json AccountHandlers::redeemRecord(const CashRequest& r) {
  Json reply = Reply::success();
  reply["recordList"] = records(s_, r.session->playerId, {"redeem", "bonus"}, false);
  return reply;
}

AccountHandlers::Json AccountHandlers::queryAuthentication(const CashRequest& r) {
  if (!s_.config.app(field(r.fields, "appId"))) return Reply::invalid("unknown appId");
  const std::string unionId = field(r.fields, "unionId");
  bool bound = false;
  if (!unionId.empty()) {
    s_.store->read([&](SqlConnection& db) {
      bound = db.prepare("SELECT 1 FROM players WHERE union_id = ?").bind(1, unionId).step();
    });
  }
  Json reply = Reply::success();
  reply["isAuth"] = bound;
  return reply;
}

AccountHandlers::Json AccountHandlers::bindWeixin(const CashRequest& r) {
  const std::string unionId = field(r.fields, "unionId");
  if (unionId.empty()) return Reply::invalid("unionId is needed");
  std::string refusal;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    const PlayerRecord& p = tx.player();
    // Bound once: the identity withdrawals are paid to never moves to another account, and one account
    // serves one player.
    if (!p.unionId.empty() && p.unionId != unionId) {
      refusal = "this player is bound to another WeChat account";
      return;
    }
    if (tx.sql()
            .prepare("SELECT 1 FROM players WHERE union_id = ? AND id <> ?")
            .bind(1, unionId)
            .bind(2, p.id)
            .step()) {
      refusal = "this WeChat account is bound to another player";
      return;
    }
    const bool first = p.unionId.empty();
    tx.setIdentity(unionId, first ? field(r.fields, "openId") : p.openId, field(r.fields, "nickname"),
                   field(r.fields, "headImgUrl"));
    if (first) Audit::record(tx.sql(), r.now, "player", "identity.bind", p.id, unionId, tx.player().openId);
  });
  // -5 makes the client forget the WeChat user it tried to bind.
  if (!refusal.empty()) return Reply::status(protocol::ReplyStatus::kShowMessage, refusal);
  return Reply::success();
}

AccountHandlers::Json AccountHandlers::rebornScore(const CashRequest&) {
  // Nothing in the game asks for it and no rule grants a rebirth: answered, paying nothing.
  Json reply = Reply::success();
  reply["changeScoreList"] = Json::array();
  return reply;
}

}  // namespace cash
