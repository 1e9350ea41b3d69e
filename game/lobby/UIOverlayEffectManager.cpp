/*
 * Counts running effects so the overlay object stays active from the first start to the last end.
 * A fireworks routine holds one count for 3.2 seconds.
 */
#include "game/lobby/UIOverlayEffectManager.h"

#include "engine/scene/Templates.h"

namespace game {

namespace {
constexpr float kFireworksTime = 3.2f;
}

void UIOverlayEffectManager::Reset() {
  // Stopped routines never reach their EndEffect, so their counts are dropped here too.
  stopAllRoutines();
  showObjCount = 0;
  gameObject()->setActive(false);
}

void UIOverlayEffectManager::StartEffect() {
  ++showObjCount;
  gameObject()->setActive(true);
}

void UIOverlayEffectManager::EndEffect() {
  // Tested before the decrement: with two running, 2 becomes 1 and the overlay stays.
  if (showObjCount == 1) gameObject()->setActive(false);
  --showObjCount;
}

void UIOverlayEffectManager::ShowEffectRibbonFireworks() {
  StartEffect();
  startRoutine(RibbonFireworks());
}

engine::Routine UIOverlayEffectManager::RibbonFireworks() {
  engine::GameObject* parent = posParent ? posParent : gameObject();
  engine::Ref<engine::GameObject> effect;
  if (!TemplateRibbonFireworks.empty()) effect = engine::Templates::instantiate(TemplateRibbonFireworks, parent);
  if (effect) effect->transform().setLocalPosition(engine::Vec3::zero());
  co_await engine::seconds(kFireworksTime);
  if (effect) engine::destroy(effect.get());
  EndEffect();
}

}  // namespace game
