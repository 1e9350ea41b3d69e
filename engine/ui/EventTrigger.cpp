#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::entry(EventTriggerType type) {
  for (auto& e : triggers)
    if (e.eventID == type) return e;
  triggers.push_back({type, {}});
  return triggers.back();
}

void EventTrigger::fire(EventTriggerType type) {
  // A call may change the list (or destroy this object): run copies of the matching events.
  std::vector<Signal<>> matching;
  for (auto& e : triggers)
    if (e.eventID == type) matching.push_back(e.callback);
  for (auto& s : matching) s.invoke();
}

}  // namespace engine
