/*
 * Holds an on/off state and keeps the graphic, the group and the listeners in step with it. A
 * click and both public setters end in set(), which may be refused by the group's rule and
 * otherwise changes the state, then the group, the graphic and last the listeners. Enabling and
 * disabling join and leave the group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::onEnable() {
  Selectable::onEnable();
  enabledNow_ = true;
  if (ToggleGroup* g = group_.get()) {
    g->registerToggle(*this);
    // The last toggle enabled while on wins: if A, B and C all start on, C alone stays on, and no
    // listener hears of it.
    if (isOn_) g->notifyToggleOn(*this, false);
  }
  showGraphic();
}

void Toggle::onDisable() {
  enabledNow_ = false;
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
  Selectable::onDisable();
}

void Toggle::setGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
  group_ = g;
  // While disabled the group is only remembered; onEnable joins it later.
  if (g && enabledNow_) {
    g->registerToggle(*this);
    if (isOn_) g->notifyToggleOn(*this);
  }
}

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g;
  showGraphic();
}

void Toggle::setIsOn(bool on) { set(on, true); }

void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  bool inGroup = g && g->isActiveAndEnabled() && enabledNow_;
  // The one toggle on in a group that allows none off stays on.
  if (inGroup && !on && !g->allowSwitchOff() && g->activeToggles().size() <= 1) return;
  isOn_ = on;
  if (inGroup && on) g->notifyToggleOn(*this, notify);
  showGraphic();
  if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::showGraphic() {
  if (Graphic* gr = graphic_.get()) gr->setFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::onPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

}  // namespace engine
