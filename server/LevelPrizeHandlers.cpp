/*
 * Lists the level prizes of one type with their status and pays a prize out on request. Prizes
 * come from the configuration, while a claim is remembered as a player counter named by claimKey.
 * Status is not stored: prizeList works it out for both requests from that counter and the
 * player's level.
 */
#include "server/LevelPrizeHandlers.h"

#include "protocol/ValueReader.h"
#include "server/Reply.h"

namespace cash {

void LevelPrizeHandlers::addTo(CashRouter& router) {
  router.add("getlevelprizedata.php", [this](const CashRequest& r) { return prizeData(r); });
  router.add("claimlevelprize.php", [this](const CashRequest& r) { return claim(r); });
}

// Type is part of the key because a prize is identified by both numbers; type 1 with prize 5 gives
// "level:1:5". The key names the stored counter, so a new format would make claimed prizes look
// unclaimed.
std::string LevelPrizeHandlers::claimKey(const LevelPrize& p) {
  return "level:" + std::to_string(p.type) + ":" + std::to_string(p.prizeId);
}

LevelPrizeHandlers::Json LevelPrizeHandlers::prizeList(PlayerTransaction& tx, int type) const {
  Json list = Json::array();
  for (const auto& p : s_.config.activities.levelPrizes.prizes) {
    if (p.type != type) continue;
    int status = kLocked;
    // Claimed is tested first, so a paid prize is not offered again. Reaching the level exactly is
    // enough: level 10 opens a prize for level 10.
    if (tx.counter(claimKey(p), "all") > 0) {
      status = kClaimed;
    } else if (tx.player().level >= p.level) {
      status = kClaimable;
    }
    list.push_back({{"prizeId", p.prizeId}, {"level", p.level}, {"prize", p.prize}, {"status", status}, {"type", p.type}});
  }
  return list;
}

LevelPrizeHandlers::Json LevelPrizeHandlers::prizeData(const CashRequest& r) {
  auto type = protocol::ValueReader::readInt(r.fields, "type");
  if (!type || (*type != 0 && *type != 1)) return Reply::invalid("type must be 0 or 1");
  Json reply = Reply::success();
  s_.store->readPlayer(r.session->playerId, r.now,
                       [&](PlayerTransaction& tx) { reply["prizeList"] = prizeList(tx, static_cast<int>(*type)); });
  reply["minAppearInterval"] = s_.config.activities.levelPrizes.minAppearInterval;
  reply["maxAppearInterval"] = s_.config.activities.levelPrizes.maxAppearInterval;
  return reply;
}

LevelPrizeHandlers::Json LevelPrizeHandlers::claim(const CashRequest& r) {
  auto prizeId = protocol::ValueReader::readInt(r.fields, "prizeId");
  auto type = protocol::ValueReader::readInt(r.fields, "type");
  const LevelPrize* prize = nullptr;
  for (const auto& p : s_.config.activities.levelPrizes.prizes) {
    if (prizeId && type && p.prizeId == *prizeId && p.type == *type) prize = &p;
  }
  if (!prize) return Reply::invalid("no such prize");
  std::string refusal;
  std::vector<std::int64_t> paid;
  PlayerRecord player;
  Json list;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    if (tx.player().level < prize->level) {
      refusal = "the level is not reached yet";
      return;
    }
    // Claimed once: a repeated claim answers the list again and pays nothing.
    if (tx.counter(claimKey(*prize), "all") == 0) {
      // The mark is set even for a prize of 0, and in the same player transaction as the points.
      tx.setCounter(claimKey(*prize), "all", 1);
      if (prize->prize > 0 && tx.changeScore(prize->prize, "level", claimKey(*prize))) paid.push_back(prize->prize);
    }
    player = tx.player();
    // Built after the mark is set, so the list already shows this prize as claimed.
    list = prizeList(tx, prize->type);
  });
  if (!refusal.empty()) return Reply::invalid(refusal);
  Json reply = Reply::success();
  reply["prizeList"] = list;
  Reply::addScore(reply, player, paid);
  return reply;
}

}  // namespace cash
