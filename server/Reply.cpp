/*
 * Builds the small JSON objects that handlers return or extend, with "result" first because
 * ordered_json keeps the order of insertion.
 */
#include "server/Reply.h"

namespace cash {

Reply::Json Reply::success() { return Json{{"result", "success"}}; }

Reply::Json Reply::error() { return Json{{"result", "error"}}; }

Reply::Json Reply::invalid(std::string_view reason) { return Json{{"result", "error"}, {"retMsg", reason}}; }

Reply::Json Reply::status(int status, std::string_view message) {
  return Json{{"result", "error"}, {"status", status}, {"retMsg", message}};
}

// With no changes the list is still written, as [].
void Reply::addScore(Json& reply, const PlayerRecord& player, const std::vector<std::int64_t>& changes) {
  reply["score"] = player.score;
  reply["msgId"] = player.msgId;
  reply["changeScoreList"] = changes;
}

Reply::Json Reply::redeemItems(const std::vector<RedeemItem>& items) {
  // Starting from an array makes an empty items list come out as [] and not null.
  Json list = Json::array();
  for (const auto& i : items) {
    list.push_back({{"type", i.type}, {"amount", i.amount}, {"score", i.score}, {"count", i.count}, {"adcount", i.adcount}});
  }
  return list;
}

}  // namespace cash
