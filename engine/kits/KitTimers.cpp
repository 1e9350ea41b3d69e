#include "engine/kits/KitTimers.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

KitTimers::KitTimers(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.addHook(Phase::Events, [this] { runDue(); });
}

KitTimers::~KitTimers() { runtime_.removeHook(hook_); }

int KitTimers::after(double seconds, std::function<void()> fn) {
  // Never this frame: a call made during the events phase must not be answered in it either.
  calls_.push_back({nextId_, Time::unscaledTimeAsDouble() + std::max(seconds, 1e-9), std::move(fn)});
  return nextId_++;
}

void KitTimers::cancel(int id) {
  std::erase_if(calls_, [id](const Call& c) { return c.id == id; });
}

void KitTimers::runDue() {
  const double now = Time::unscaledTimeAsDouble();
  // In the order they fall due, then the order they were asked for; calls added meanwhile wait.
  std::vector<Call> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (it->at <= now) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.at < b.at; });
  for (auto& c : due) c.fn();
}

}  // namespace engine
