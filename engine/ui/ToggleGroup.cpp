/*
 * Keeps the list of enabled toggles and enforces one on at a time. Toggle::set() reports a toggle
 * going on through notifyToggleOn, which turns the others off directly rather than back through
 * set().
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::registerToggle(Toggle& t) {
  std::erase_if(toggles_, [](auto& r) { return !r; });
  for (auto& r : toggles_)
    if (r.get() == &t) return;
  toggles_.emplace_back(&t);
}

void ToggleGroup::unregisterToggle(Toggle& t) {
  std::erase_if(toggles_, [&](auto& r) { return !r || r.get() == &t; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
  // Walks a copy, because a listener called below may enable or disable toggles and so change
  // toggles_.
  auto list = toggles_;
  for (auto& r : list)
    if (Toggle* t = r.get(); t && t != &toggle && t->isOn()) {
      t->isOn_ = false;
      t->showGraphic();
      if (notify) t->onValueChanged.invoke(false);
    }
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  bool old = allowSwitchOff_;
  // Lifted for the loop, since set() would otherwise refuse to turn off the last toggle that is
  // on.
  allowSwitchOff_ = true;
  auto list = toggles_;
  for (auto& r : list)
    if (Toggle* t = r.get()) {
      if (notify)
        t->setIsOn(false);
      else
        t->setIsOnWithoutNotify(false);
    }
  allowSwitchOff_ = old;
}

void ToggleGroup::ensureValidState() {
  std::erase_if(toggles_, [](auto& r) { return !r; });
  if (allowSwitchOff_ || anyTogglesOn() || toggles_.empty()) return;
  // Goes through setIsOn, so listeners hear of this choice.
  toggles_.front()->setIsOn(true);
}

}  // namespace engine
