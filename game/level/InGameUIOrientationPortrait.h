#pragma once
#include "game/level/InGameUIOrientationVariable.h"

namespace game {

// The portrait layout: the top info block (level, goals, moves, score) over the board window
// between two anchors, the booster row and the option button below it.
class InGameUIOrientationPortrait : public InGameUIOrientationVariable {
 public:
  const char* typeName() const override { return "InGameUIOrientationPortrait"; }

  float StarPositionLength = 149;
  engine::Transform* AnchorBoardPositionTop = nullptr;
  engine::Transform* AnchorBoardPositionBottom = nullptr;
  engine::Transform* PositionTopInfo = nullptr;
  engine::RectTransform* TweenValueCollectInfo = nullptr;
  float tweenValueCollectInfoStartX = 0;
  engine::RectTransform* TweenValueLevelInfo = nullptr;
  float tweenValueLevelInfoStartX = 0;
  engine::RectTransform* TweenValueMoveInfo = nullptr;
  float tweenValueMoveInfoStartY = 0;
  engine::RectTransform* TweenValueScoreInfo = nullptr;
  float tweenValueScoreInfoStartX = 0;

  void InitUITween() override;
  void ShowUITween() override;

 protected:
  void start() override;
};

}  // namespace game
