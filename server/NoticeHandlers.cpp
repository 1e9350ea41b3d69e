#include "server/NoticeHandlers.h"

#include "server/Reply.h"

namespace cash {

void NoticeHandlers::addTo(CashRouter& router) {
  router.add("getnoticelist.php", [this](const CashRequest& r) { return noticeList(r); });
}

nlohmann::ordered_json NoticeHandlers::noticeList(const CashRequest& r) {
  auto player = s_.store->findPlayer(r.session->playerId);
  if (!player) return Reply::error();
  auto reply = Reply::success();
  reply["marqueeSpeed"] = s_.config.marqueeSpeed;
  reply["marqueeInterval"] = s_.config.marqueeInterval;
  // The client takes this msgId as its own, so it must be the player's current one.
  reply["msgId"] = player->msgId;
  auto list = nlohmann::ordered_json::array();
  for (const auto& n : s_.config.notices) list.push_back({{"title", n.title}, {"content", n.content}});
  reply["noticeList"] = list;
  s_.sessions->markNoticesFetched(r.session->sid);
  return reply;
}

}  // namespace cash
