#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "server/PlayerTransaction.h"
#include "server/ServerConfig.h"

namespace cash {

struct TaskState {
  const TaskDefinition* def = nullptr;
  TaskProgress progress;
  int status = 0;
};

// The configured tasks and how events move a player through them: each finish needs targetCount events
// and pays the prize; a task is done after taskCount finishes in its period (one day for daily tasks).
class TaskCatalogue {
 public:
  static constexpr int kPending = 0;
  static constexpr int kCompleted = 1;
  static constexpr int kLocked = 2;

  explicit TaskCatalogue(std::vector<TaskDefinition> tasks) : tasks_(std::move(tasks)) {}

  // The player's tasks for the day, in catalogue order.
  std::vector<TaskState> states(PlayerTransaction& tx, std::string_view day) const;
  // Counts one event of a target code on every open task it raises; returns the amounts paid, in order.
  std::vector<std::int64_t> count(PlayerTransaction& tx, int targetId, std::int64_t extra, std::string_view day) const;
  // The codes whose amount the client picks (surprise, score doubling, red-packet rain).
  static bool clientChoosesAmount(int targetId);
  static nlohmann::ordered_json toJson(const std::vector<TaskState>& states);
  const std::vector<TaskDefinition>& tasks() const { return tasks_; }

 private:
  static std::int64_t payout(const TaskDefinition& def, std::int64_t extra);
  std::vector<TaskDefinition> tasks_;
};

}  // namespace cash
