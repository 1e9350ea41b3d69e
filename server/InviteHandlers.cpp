/*
 * Serves the invite requests: showing codes, listing commissions, claiming them and binding a
 * parent's code. The router calls a handler, which reads or changes the database inside a store
 * callback and finishes the JSON reply after the callback has ended. Results leave the callback
 * through captured locals such as refusal, player and paid. Parent links form a chain that
 * bindInviteCode sets only for a player who has no parent yet.
 */
#include "server/InviteHandlers.h"

#include <algorithm>
#include <cctype>

#include "protocol/ValueReader.h"
#include "server/Audit.h"
#include "server/Reply.h"

namespace cash {

namespace {

std::string parentCode(SqlConnection& db, std::int64_t parentId) {
  if (parentId == 0) return "";
  auto q = db.prepare("SELECT COALESCE(invite_code, '') FROM players WHERE id = ?");
  q.bind(1, parentId);
  return q.step() ? q.text(0) : "";
}

// Codes are shown in capitals; a player typing them may not.
std::string normalised(std::string code) {
  // Drops whitespace anywhere, not just at the ends: " ab c1" becomes "ABC1". The characters go
  // through unsigned char because a negative value is undefined for isspace and toupper.
  code.erase(std::remove_if(code.begin(), code.end(), [](unsigned char c) { return std::isspace(c); }), code.end());
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace

void InviteHandlers::addTo(CashRouter& router) {
  // The lambdas capture this, so the handler object must outlive their use by the router.
  router.add("getinvitedata.php", [this](const CashRequest& r) { return inviteData(r); });
  router.add("getcommissionprizerecord.php", [this](const CashRequest& r) { return commissionRecord(r); });
  router.add("claimcommissionprize.php", [this](const CashRequest& r) { return claimCommission(r); });
  router.add("bindinvitecode.php", [this](const CashRequest& r) { return bindInviteCode(r); });
}

InviteHandlers::Json InviteHandlers::inviteData(const CashRequest& r) {
  Json reply = Reply::success();
  s_.store->readPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    reply["inviteCode"] = tx.player().inviteCode;
    reply["parentInviteCode"] = parentCode(tx.sql(), tx.player().parentId);
  });
  const auto& invite = s_.config.activities.invite;
  reply["wxshareLink"] = invite.shareLink.empty() ? s_.config.wxshareUrl : invite.shareLink;
  reply["bindInvitePrize"] = invite.bindPrize;
  return reply;
}

InviteHandlers::Json InviteHandlers::commissionRecord(const CashRequest& r) {
  Json list = Json::array();
  s_.store->read([&](SqlConnection& db) {
    // The newest 100 rows are sent; the limit counts rows, so the oldest day in the list may be
    // cut short.
    auto q = db.prepare(
        "SELECT c.day, p.nickname, c.relation, c.amount FROM commissions c JOIN players p ON p.id = c.child_id "
        "WHERE c.parent_id = ? ORDER BY c.day DESC, c.child_id LIMIT 100");
    q.bind(1, r.session->playerId);
    while (q.step()) {
      // nickname starts as null and stays so when the stored one is empty, so the key is present
      // in each row.
      Json row{{"addDate", q.text(0)}, {"nickname", nullptr}, {"type", q.integer(2)}, {"sumPrize", q.integer(3)}};
      if (!q.text(1).empty()) row["nickname"] = q.text(1);
      list.push_back(row);
    }
  });
  Json reply = Reply::success();
  reply["recordList"] = list;
  return reply;
}

InviteHandlers::Json InviteHandlers::claimCommission(const CashRequest& r) {
  std::int64_t claimed = 0;
  PlayerRecord player;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    claimed = tx.balance(Currency::kCommission);
    if (claimed > 0) {
      // The running claim number makes each reference distinct: the first claim is
      // commission-claim:1, the next commission-claim:2. The whole balance moves one to one, so
      // 120 commission becomes 120 score.
      const std::int64_t n = tx.counter("commissionClaims", "all") + 1;
      tx.setCounter("commissionClaims", "all", n);
      const std::string reference = "commission-claim:" + std::to_string(n);
      tx.changeBalance(Currency::kCommission, -claimed, "claim", reference);
      tx.changeScore(claimed, "commission", reference + ":score");
    }
    player = tx.player();
  });
  Json reply = Reply::success();
  Json tips = Json::array();
  if (claimed > 0) {
    Reply::addScore(reply, player, {claimed});
    tips.push_back("获得徒弟分成 " + std::to_string(claimed) + " 积分");
  }
  reply["gotTipList"] = tips;
  return reply;
}

InviteHandlers::Json InviteHandlers::bindInviteCode(const CashRequest& r) {
  const std::string code = normalised(protocol::ValueReader::readText(r.fields, "inviteCode").value_or(""));
  if (code.empty()) return Reply::invalid("inviteCode is needed");
  const auto& invite = s_.config.activities.invite;
  const std::string day = s_.calendar.day(r.now);
  std::string refusal;
  PlayerRecord player;
  std::vector<std::int64_t> paid;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    auto& db = tx.sql();
    const std::int64_t me = tx.player().id;
    if (tx.player().parentId != 0) {
      refusal = "an invite code is already bound";
      return;
    }
    const std::int64_t parent = db.prepare("SELECT id FROM players WHERE invite_code = ?").bind(1, code).scalar();
    if (parent == 0) {
      refusal = "no such invite code";
      return;
    }
    // Not oneself, and not one's own descendant: the chain of parents must never loop.
    for (std::int64_t up = parent, depth = 0; up != 0 && depth < 1000; ++depth) {
      // The walk goes up from the code's owner: if 3 was invited by 1 and 1 enters 3's code, it
      // visits 3, then 1, and refuses. It looks at no more than 1000 players, so it ends whatever
      // the rows hold.
      if (up == me) {
        refusal = "a player cannot bind its own or a descendant's code";
        return;
      }
      up = db.prepare("SELECT COALESCE(parent_id, 0) FROM players WHERE id = ?").bind(1, up).scalar();
    }
    // The refusals above come before this first write, so a new check belongs above it too.
    tx.setParent(parent);
    // The amount is listed in the reply only when changeScore answers true.
    if (invite.bindPrize > 0 && tx.changeScore(invite.bindPrize, "invite", "invite:bind")) paid.push_back(invite.bindPrize);
    // The parent's invite task counts one friend.
    s_.tasks.count(tx.other(parent), invite.inviteCode, 0, day);
    Audit::record(db, r.now, "player", "invite.bind", me, std::to_string(parent), code);
    player = tx.player();
  });
  if (!refusal.empty()) return Reply::invalid(refusal);
  Json reply = Reply::success();
  reply["parentInviteCode"] = code;
  Reply::addScore(reply, player, paid);
  return reply;
}

}  // namespace cash
