/*
 * Moves an object toward a target with frame-time-corrected easing, then switches itself off.
 * Begin finds or adds the component and enables it; each update closes part of the remaining gap,
 * and the frame that lands within mThreshold snaps to the target, tells the listeners and disables
 * the component.
 */
#include "game/foundation/SpringPosition.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/RealTime.h"

namespace game {

// Applies the pull in one-millisecond steps, so the result hardly depends on frame rate. Strength
// 10 over 0.016 s gives 16 steps of 0.01, or 1 - 0.99^16, about 0.149 of the way. Time beyond one
// second is ignored.
float SpringPosition::SpringFraction(float strength, float deltaTime) {
  float d = std::min(deltaTime, 1.0f);
  int n = static_cast<int>(std::lround(d * 1000.0f));
  float step = 0.001f * strength;
  float s = 0;
  for (int i = 0; i < n; ++i) s += (1 - s) * step;
  return s;
}

void SpringPosition::start() { mTrans = &transform(); }

void SpringPosition::update() {
  if (!mTrans) mTrans = &transform();
  float delta = ignoreTimeScale ? RealTime::deltaTime() : engine::Time::deltaTime();
  engine::Vec3 pos = worldSpace ? mTrans->position() : mTrans->localPosition();
  // Zero means not yet measured. The limit is a squared distance: 100 local units away gives 10000
  // * 0.00001 = 0.1, so the spring ends within about 0.32 units.
  if (mThreshold == 0) mThreshold = (target - pos).sqrLength() * (worldSpace ? 0.001f : 0.00001f);
  pos = engine::Vec3::lerp(pos, target, SpringFraction(strength, delta));
  if ((target - pos).sqrLength() <= mThreshold) {
    pos = target;
    if (worldSpace)
      mTrans->setPosition(pos);
    else
      mTrans->setLocalPosition(pos);
    NotifyListeners();
    setEnabled(false);
    return;
  }
  if (worldSpace)
    mTrans->setPosition(pos);
  else
    mTrans->setLocalPosition(pos);
}

void SpringPosition::NotifyListeners() {
  current = this;
  if (onFinished) onFinished();
  if (eventReceiver && !callWhenFinished.empty())
    engine::ComponentRegistry::sendMessage(*eventReceiver, callWhenFinished);
  current = nullptr;
}

SpringPosition* SpringPosition::Begin(engine::GameObject* go, engine::Vec3 pos, float springStrength) {
  if (!go) return nullptr;
  auto* sp = go->getComponent<SpringPosition>();
  if (!sp) sp = go->addComponent<SpringPosition>();
  sp->target = pos;
  sp->strength = springStrength;
  // Drops the previous caller's callback, so set onFinished after Begin returns; eventReceiver and
  // callWhenFinished stay as they were.
  sp->onFinished = nullptr;
  // A spring still running keeps the threshold measured for its earlier move.
  if (!sp->enabled()) {
    sp->mThreshold = 0;
    sp->setEnabled(true);
  }
  return sp;
}

}  // namespace game
