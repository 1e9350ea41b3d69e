#include "server/TaskHandlers.h"

#include <algorithm>
#include <set>

#include "protocol/ValueReader.h"
#include "server/Commissions.h"
#include "server/Reply.h"
#include "server/TaskEventLog.h"

namespace cash {

bool TaskHandlers::isClientEvent(std::int64_t targetType, std::int64_t targetId) {
  static const std::set<std::int64_t> counted = {1000, 1001, 1003, 1005, 2000, 2001, 2002,
                                                 2005, 2006, 2007, 2008, 2009, 2010};
  if (targetType == kCounted) return counted.count(targetId) > 0;
  return targetType == kLevel && targetId == kLoginCode;
}

void TaskHandlers::addTo(CashRouter& router) {
  router.add("event.php", [this](const CashRequest& r) { return event(r); });
  router.add("updateevent.php", [this](const CashRequest& r) { return updateEvent(r); });
}

TaskHandlers::Json TaskHandlers::event(const CashRequest& r) {
  using protocol::ValueReader;
  auto type = ValueReader::readInt(r.fields, "targetType");
  auto id = ValueReader::readInt(r.fields, "targetId");
  auto extra = ValueReader::readInt(r.fields, "targetExtra");
  auto count = ValueReader::readInt(r.fields, "finishCount");
  if (!type || !id || !extra || !count) {
    return Reply::invalid("targetType, targetId, targetExtra and finishCount are needed");
  }
  if (!isClientEvent(*type, *id)) return Reply::invalid("unknown event");
  // A move arriving faster than moves can be played is answered but not counted.
  const bool counts = *id != kMoveCode || s_.moves.allow(r.session->playerId, r.now);
  return taskReply(r, counts, static_cast<int>(*type), static_cast<int>(*id), *extra, *count, true);
}

TaskHandlers::Json TaskHandlers::updateEvent(const CashRequest& r) { return taskReply(r, false, 0, 0, 0, 0, false); }

TaskHandlers::Json TaskHandlers::taskReply(const CashRequest& r, bool count, int targetType, int targetId,
                                           std::int64_t extra, std::int64_t finishCount, bool reported) {
  const std::string day = s_.calendar.day(r.now);
  std::vector<std::int64_t> paid;
  PlayerRecord player;
  std::vector<TaskState> states;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    paid.clear();
    bool counted = count;
    if (count && targetType == kCounted) {
      counted = targetId != kVideoCode || takeVideo(tx, day);
      if (counted) paid = s_.tasks.count(tx, targetId, extra, day);
      earned(tx, paid, day);
    } else if (count && targetType == kLevel) {
      tx.raiseLevel(static_cast<int>(std::clamp<std::int64_t>(finishCount, 0, s_.config.limits.maxLevel)));
    }
    player = tx.player();
    if (reported) {
      TaskEventLog::record(tx.sql(), player.id,
                           {0, targetType, targetId, extra, finishCount, counted, player.msgId, tx.now()});
    }
    states = s_.tasks.states(tx, day);
  });
  // Built after the transaction, so the writer spends its time on changes only.
  Json reply = Reply::success();
  Reply::addScore(reply, player, paid);
  reply["taskList"] = TaskCatalogue::toJson(states);
  s_.sessions->setTaskDay(r.session->sid, day);
  return reply;
}

// What task prizes bring besides themselves: the day's dividend progress and the inviters' commissions.
void TaskHandlers::earned(PlayerTransaction& tx, const std::vector<std::int64_t>& paid, const std::string& day) const {
  if (paid.empty()) return;
  tx.addToCounter("taskFinishes", day, static_cast<std::int64_t>(paid.size()));
  std::int64_t sum = 0;
  for (auto p : paid) sum += p;
  Commissions::accrue(tx, sum, s_.config.activities.invite, day);
}

// The client shows no more rewarded videos than the day's limit, so a video event beyond it pays for
// a video that was never shown. Counted in the event's own transaction, so racing events cannot pass it.
bool TaskHandlers::takeVideo(PlayerTransaction& tx, const std::string& day) const {
  const std::int64_t counted = tx.counter("videoEvent", day);
  if (counted >= s_.config.watchCountLimit()) return false;
  tx.setCounter("videoEvent", day, counted + 1);
  return true;
}

}  // namespace cash
