/*
 * Answers the client's advertisement requests: configured limits, a report that a video was
 * watched, and a fixed buff status. Only the video report changes anything: it counts the video
 * for the server day and, within the daily limit, pays lottery tickets in the same withPlayer
 * call.
 */
#include "server/AdHandlers.h"

#include "protocol/ValueReader.h"
#include "server/Reply.h"

namespace cash {

void AdHandlers::addTo(CashRouter& router) {
  router.add("getlimitedcond.php", [this](const CashRequest& r) { return limitedConditions(r); });
  router.add("watchvideo.php", [this](const CashRequest& r) { return watchVideo(r); });
  router.add("getvideobuffdata.php", [this](const CashRequest& r) { return videoBuff(r); });
}

AdHandlers::Json AdHandlers::limitedConditions(const CashRequest&) {
  Json reply = Reply::success();
  for (const auto& [key, value] : s_.config.limitedConditions.items()) reply[key] = value;
  return reply;
}

AdHandlers::Json AdHandlers::watchVideo(const CashRequest& r) {
  auto place = protocol::ValueReader::readText(r.fields, "videoSrc");
  auto network = protocol::ValueReader::readText(r.fields, "adpId");
  if (!place || !network) return Reply::invalid("videoSrc and adpId are needed");
  std::int64_t watched = 0;
  std::int64_t tickets = 0;
  const std::string day = s_.calendar.day(r.now);
  const int perVideo = s_.config.activities.lottery.ticketsPerVideo;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    // The count includes this video, so with a limit of 20 the 20th still pays and the 21st is
    // counted but earns only the tip.
    watched = tx.counter("video", day) + 1;
    tx.setCounter("video", day, watched);
    // Lottery tickets come with the day's rewarded videos, up to the day's video limit.
    if (watched <= s_.config.watchCountLimit() && perVideo > 0) {
      // Day and running count give each paid video its own ledger reference.
      tx.changeBalance(Currency::kTicket, perVideo, "video", "video:" + day + ":" + std::to_string(watched));
    }
    tickets = tx.balance(Currency::kTicket);
  });
  Json reply = Reply::success();
  reply["ticket"] = tickets;
  // The same condition as for the payment, so the list appears only when tickets were due.
  if (watched <= s_.config.watchCountLimit() && perVideo > 0) reply["changeTicketList"] = Json::array({perVideo});
  if (watched > s_.config.watchCountLimit()) {
    reply["action"] = kActionTip;
    reply["tip"] = s_.config.videoLimitTip;
  } else {
    reply["action"] = kActionNone;
  }
  return reply;
}

AdHandlers::Json AdHandlers::videoBuff(const CashRequest&) {
  Json reply = Reply::success();
  reply["buffStatus"] = 0;
  return reply;
}

}  // namespace cash
