#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, exactly one once any exists.
class ToggleGroup : public Component {
 public:
  const char* typeName() const override { return "ToggleGroup"; }
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  void notifyToggleOn(Toggle& toggle, bool notify = true);
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  void setAllTogglesOff(bool notify = true);
  void registerToggle(Toggle& t);
  void unregisterToggle(Toggle& t);
  // Turns the first toggle on when none is and switching off is not allowed.
  void ensureValidState();

 protected:
  void start() override { ensureValidState(); }

 private:
  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine
