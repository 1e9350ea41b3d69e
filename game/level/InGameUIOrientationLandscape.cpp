/*
 * Adds the main info block to the shared slide-in: its laid-out x is remembered, it is parked at
 * -400, and the first show slides it back.
 */
#include "game/level/InGameUIOrientationLandscape.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void InGameUIOrientationLandscape::start() {
  InGameUIOrientationVariable::start();
  orientationType = OrientationType::Landscape;
}

void InGameUIOrientationLandscape::InitUITween() {
  InGameUIOrientationVariable::InitUITween();
  if (!TweenValueMainInfo) return;
  tweenValueMainInfoStartX = TweenValueMainInfo->anchoredPosition().x;
  SetX(TweenValueMainInfo, -400);
}

void InGameUIOrientationLandscape::ShowUITween() {
  // Read before the base call, which sets isShowUITween itself.
  const bool first = !isShowUITween;
  InGameUIOrientationVariable::ShowUITween();
  if (first && TweenValueMainInfo)
    SlideX(*TweenValueMainInfo, tweenValueMainInfoStartX, 0.6f).setEase(engine::Ease::OutBack).setDelay(0.8f);
}

}  // namespace game
