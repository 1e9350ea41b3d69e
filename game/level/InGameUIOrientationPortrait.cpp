/*
 * Brings the portrait blocks in from outside their places. On the first show the base class calls
 * InitUITween, which remembers where each block was laid out and moves it away; the slides then
 * return to those remembered values. Score, goals and level move along x, the move counter along
 * y, while the whole layout shrinks to its own scale.
 */
#include "game/level/InGameUIOrientationPortrait.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {

// Remembers a block's laid-out x and moves it off to `away`.
void Displace(engine::RectTransform* rt, float& remembered, float away) {
  if (!rt) return;
  // Must be read before SetX, as it is the target of the later slide.
  remembered = rt->anchoredPosition().x;
  InGameUIOrientationVariable::SetX(rt, away);
}

void SlideBackX(engine::RectTransform* rt, float to) {
  if (rt) InGameUIOrientationVariable::SlideX(*rt, to, 0.6f).setEase(engine::Ease::OutQuart).setDelay(0.8f);
}

}  // namespace

void InGameUIOrientationPortrait::start() {
  InGameUIOrientationVariable::start();
  orientationType = OrientationType::Portrait;
  const bool threeByFour = engine::Screen::height() > 0 &&
                           static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) == 0.75f;
  // The ratio is compared exactly, which works for sizes such as 768 by 1024, since 0.75 has an
  // exact float form.
  if (PositionTopInfo && (threeByFour || PlayerDataManager::Instance()->IsIPad)) {
    engine::Vec3 p = PositionTopInfo->localPosition();
    PositionTopInfo->setLocalPosition({p.x, 253, p.z});
  }
}

void InGameUIOrientationPortrait::InitUITween() {
  InGameUIOrientationVariable::InitUITween();
  Displace(TweenValueScoreInfo, tweenValueScoreInfoStartX, 580);
  Displace(TweenValueCollectInfo, tweenValueCollectInfoStartX, 500);
  Displace(TweenValueLevelInfo, tweenValueLevelInfoStartX, 720);
  if (TweenValueMoveInfo) {
    tweenValueMoveInfoStartY = TweenValueMoveInfo->anchoredPosition().y;
    SetY(TweenValueMoveInfo, 510);
  }
}

void InGameUIOrientationPortrait::ShowUITween() {
  // Has to come first: the slides below need the start values that InitUITween stores during this
  // call.
  InGameUIOrientationVariable::ShowUITween();
  SlideBackX(TweenValueScoreInfo, tweenValueScoreInfoStartX);
  SlideBackX(TweenValueCollectInfo, tweenValueCollectInfoStartX);
  SlideBackX(TweenValueLevelInfo, tweenValueLevelInfoStartX);
  if (TweenValueMoveInfo)
    SlideY(*TweenValueMoveInfo, tweenValueMoveInfoStartY, 0.6f).setEase(engine::Ease::OutBack).setDelay(0.9f);
  engine::Transform& t = transform();
  // Kept before the jump to 1.3, so that the tween can end at the layout's own scale.
  const engine::Vec3 own = t.localScale();
  t.setLocalScale({1.3f, 1.3f, 1});
  engine::Tweens::scale(t, own, 0.8f).setEase(engine::Ease::OutQuad).setDelay(0.1f);
}

}  // namespace game
