#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it (in a group, one that is on stays on unless the group allows
// none). Its graphic (the checkmark) shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  const char* typeName() const override { return "Toggle"; }
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* g);
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* g);

  void onPointerClick(PointerEventData& e) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void showGraphic();

  bool isOn_ = true;
  bool enabledNow_ = false;  // between onEnable and onDisable: fields set by a template come before
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace engine
