#pragma once
#include "game/level/InGameUIOrientationVariable.h"

namespace game {

// The landscape layout: one main info block beside the board. The display drives only the portrait
// layout; this one can be placed in templates.
class InGameUIOrientationLandscape : public InGameUIOrientationVariable {
 public:
  const char* typeName() const override { return "InGameUIOrientationLandscape"; }

  engine::Transform* AnchorBoardPosition = nullptr;
  engine::RectTransform* TweenValueMainInfo = nullptr;
  float tweenValueMainInfoStartX = 0;

  void InitUITween() override;
  void ShowUITween() override;

 protected:
  void start() override;
};

}  // namespace game
