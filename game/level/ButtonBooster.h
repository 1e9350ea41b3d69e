#pragma once
#include "engine/core/Component.h"
#include "game/level/Booster.h"

namespace game {

// The component of the booster-button template: gives the button the booster of its kind and
// handles its press.
class ButtonBooster : public engine::Component {
 public:
  const char* typeName() const override { return "ButtonBooster"; }

  Booster* booster = nullptr;

  void ForceStart(Booster::BoosterType type);
  Booster* AddBoosterComponent(Booster::BoosterType type);
  // The button's click: the booster is used, and the cash layer counts the press.
  void UseBoosterInterface();
};

}  // namespace game
