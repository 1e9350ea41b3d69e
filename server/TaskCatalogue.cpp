#include "server/TaskCatalogue.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace cash {

std::vector<TaskState> TaskCatalogue::states(PlayerTransaction& tx, std::string_view day) const {
  std::map<int, TaskProgress> stored;
  for (auto& p : tx.taskProgress()) stored[p.taskId] = p;
  std::map<int, int> statusById;
  std::vector<TaskState> out;
  for (const auto& def : tasks_) {
    TaskState s;
    s.def = &def;
    const std::string period = def.dailyReset ? std::string(day) : "all";
    auto it = stored.find(def.taskId);
    // A new period starts from nothing; the old row is overwritten on the next count.
    s.progress =
        it != stored.end() && it->second.period == period ? it->second : TaskProgress{def.taskId, period, 0, 0};
    if (s.progress.finishCount >= def.taskCount) {
      s.status = kCompleted;
    } else if (def.preTaskId != 0 && statusById[def.preTaskId] != kCompleted) {
      s.status = kLocked;
    } else {
      s.status = kPending;
    }
    statusById[def.taskId] = s.status;
    out.push_back(s);
  }
  return out;
}

bool TaskCatalogue::clientChoosesAmount(int targetId) {
  return targetId == 2005 || targetId == 2006 || targetId == 2010;
}

std::int64_t TaskCatalogue::payout(const TaskDefinition& def, std::int64_t extra) {
  if (!clientChoosesAmount(def.target.targetId)) return def.prize;
  // The client picks a share of the prize; never trust it beyond the prize times the allowed rate.
  const auto cap = static_cast<std::int64_t>(std::floor(static_cast<double>(def.prize) * def.maxAmountRate));
  return std::clamp<std::int64_t>(extra, 0, cap);
}

std::vector<std::int64_t> TaskCatalogue::count(PlayerTransaction& tx, int targetId, std::int64_t extra,
                                               std::string_view day) const {
  std::vector<std::int64_t> paid;
  for (auto& s : states(tx, day)) {
    if (s.def->target.targetId != targetId || s.status != kPending) continue;
    TaskProgress p = s.progress;
    if (++p.targetFinishCount >= s.def->target.targetCount) {
      p.targetFinishCount = 0;
      ++p.finishCount;
      const std::int64_t amount = payout(*s.def, extra);
      const std::string reference =
          "task:" + std::to_string(s.def->taskId) + ":" + p.period + ":" + std::to_string(p.finishCount);
      if (amount > 0 && tx.changeScore(amount, "task", reference)) paid.push_back(amount);
    }
    tx.saveTaskProgress(p);
  }
  return paid;
}

nlohmann::ordered_json TaskCatalogue::toJson(const std::vector<TaskState>& states) {
  auto list = nlohmann::ordered_json::array();
  for (const auto& s : states) {
    const TaskTarget& t = s.def->target;
    nlohmann::ordered_json target{{"targetType", t.targetType},
                                  {"targetId", t.targetId},
                                  {"targetExtra", t.targetExtra},
                                  {"targetCount", t.targetCount},
                                  {"targetFinishCount", s.progress.targetFinishCount},
                                  {"leftFinishCount", t.targetCount - s.progress.targetFinishCount}};
    list.push_back({{"taskId", s.def->taskId},
                    {"preTaskId", s.def->preTaskId},
                    {"prize", s.def->prize},
                    {"taskCount", s.def->taskCount},
                    {"taskFinishCount", s.progress.finishCount},
                    {"status", s.status},
                    {"des", s.def->des},
                    {"target", nlohmann::ordered_json::array({target})}});
  }
  return list;
}

}  // namespace cash
