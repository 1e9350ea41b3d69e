/*
 * Works out where a player stands in each configured task and moves the tasks on when an event
 * arrives. The stored progress is joined with the catalogue to give a status per task; counting an
 * event then raises the pending tasks with that target, pays for finishes through the score ledger
 * and saves the new progress. It all runs in the caller's transaction, so payment and progress
 * stand or fall together.
 */
#include "server/TaskCatalogue.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cash {

namespace {
// A task earlier in the list; its status, 0 when there is none.
int statusOf(const std::vector<TaskState>& earlier, int taskId) {
  // Only tasks already placed in the list are found, so a prerequisite must come before its
  // dependants in the catalogue; one listed later reads as 0 and keeps them locked.
  auto it = std::find_if(earlier.rbegin(), earlier.rend(), [&](const TaskState& s) { return s.def->taskId == taskId; });
  return it != earlier.rend() ? it->status : 0;
}
}  // namespace

// Runs on the store's writer for every event, so it keeps to a few small vectors.
std::vector<TaskState> TaskCatalogue::states(PlayerTransaction& tx, std::string_view day) const {
  const std::vector<TaskProgress> stored = tx.taskProgress();
  std::vector<TaskState> out;
  out.reserve(tasks_.size());
  for (const auto& def : tasks_) {
    TaskState s;
    // Points into tasks_, so a state must not outlive the catalogue.
    s.def = &def;
    const std::string_view period = def.dailyReset ? day : std::string_view("all");
    auto it = std::find_if(stored.rbegin(), stored.rend(), [&](const TaskProgress& p) { return p.taskId == def.taskId; });
    // A new period starts from nothing; the old row is overwritten on the next count.
    s.progress = it != stored.rend() && it->period == period ? *it
                                                             : TaskProgress{def.taskId, std::string(period), 0, 0};
    // Completion is tested before the lock, so a finished task stays completed even if its
    // prerequisite is open again in a new period.
    if (s.progress.finishCount >= def.taskCount) {
      s.status = kCompleted;
    } else if (def.preTaskId != 0 && statusOf(out, def.preTaskId) != kCompleted) {
      s.status = kLocked;
    } else {
      s.status = kPending;
    }
    out.push_back(std::move(s));
  }
  return out;
}

bool TaskCatalogue::clientChoosesAmount(int targetId) {
  return targetId == 2005 || targetId == 2006 || targetId == 2010;
}

// With prize 99 and rate 0.5 the cap is 49: an extra of 80 pays 49, 20 pays 20 and -5 pays 0.
// Other targets ignore extra and pay the full prize.
std::int64_t TaskCatalogue::payout(const TaskDefinition& def, std::int64_t extra) {
  if (!clientChoosesAmount(def.target.targetId)) return def.prize;
  // The client picks a share of the prize; never trust it beyond the prize times the allowed rate.
  const auto cap = static_cast<std::int64_t>(std::floor(static_cast<double>(def.prize) * def.maxAmountRate));
  return std::clamp<std::int64_t>(extra, 0, cap);
}

std::vector<std::int64_t> TaskCatalogue::count(PlayerTransaction& tx, int targetId, std::int64_t extra,
                                               std::string_view day) const {
  std::vector<std::int64_t> paid;
  // The states are taken once, before the loop, so a task unlocked by this event does not also
  // count it.
  for (auto& s : states(tx, day)) {
    if (s.def->target.targetId != targetId || s.status != kPending) continue;
    TaskProgress p = s.progress;
    // With targetCount 3 and 2 events stored, this event makes 3: the event count returns to 0 and
    // one finish is added.
    if (++p.targetFinishCount >= s.def->target.targetCount) {
      p.targetFinishCount = 0;
      ++p.finishCount;
      const std::int64_t amount = payout(*s.def, extra);
      // Task 12 finished a second time in period "all" gives "task:12:all:2", so the ledger pays
      // each finish once.
      const std::string reference =
          "task:" + std::to_string(s.def->taskId) + ":" + p.period + ":" + std::to_string(p.finishCount);
      if (amount > 0 && tx.changeScore(amount, "task", reference)) paid.push_back(amount);
    }
    tx.saveTaskProgress(p);
  }
  return paid;
}

// The events left are those of the current round: 1 of 3 leaves 2, and a completed task, whose
// count went back to 0, shows the full 3.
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
