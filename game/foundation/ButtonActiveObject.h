#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

// A button that shows one child in its normal state and another when disabled, instead of a
// colour or sprite change.
class ButtonActiveObject : public engine::Button {
 public:
  const char* typeName() const override { return "ButtonActiveObject"; }
  engine::GameObject* ObjNormalState = nullptr;
  engine::GameObject* ObjDisabledState = nullptr;

 protected:
  void start() override { setTransition(Transition::None); }
  void doStateTransition(SelectionState state, bool instant) override;
};

}  // namespace game
