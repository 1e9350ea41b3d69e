/*
 * Moves, scales and turns an object towards another's transform. Both ends are read afresh at each
 * step, so a target that moves meanwhile is followed.
 */
#include "game/foundation/TweenTransform.h"

#include "game/foundation/QuaternionSlerp.h"

namespace game {

void TweenTransform::OnUpdate(float factor, bool isFinished) {
  engine::Ref<engine::Transform> end(to);
  if (!end) return;
  engine::Transform& t = transform();
  // The object's own placement is captured once, because from the next step on it has already been
  // moved by the tween.
  if (!mHaveOwn) {
    mHaveOwn = true;
    mPos = t.position();
    mRot = t.rotation();
    mScale = t.localScale();
  }
  engine::Ref<engine::Transform> start(from);
  engine::Vec3 p0 = start ? start->position() : mPos;
  engine::Quat r0 = start ? start->rotation() : mRot;
  engine::Vec3 s0 = start ? start->localScale() : mScale;
  t.setPosition(engine::Vec3::lerp(p0, end->position(), factor));
  // Scale is blended as local scale, while position and rotation are blended in world terms.
  t.setLocalScale(engine::Vec3::lerp(s0, end->localScale(), factor));
  t.setRotation(QuaternionSlerp(r0, end->rotation(), factor));
  // Parenting waits for the finishing step and comes after the last placement is written.
  if (parentWhenFinished && isFinished) t.setParent(end.get());
}

TweenTransform* TweenTransform::Begin(engine::GameObject* go, float duration, engine::Transform* target) {
  return Begin(go, duration, nullptr, target);
}

TweenTransform* TweenTransform::Begin(engine::GameObject* go, float duration, engine::Transform* start,
                                      engine::Transform* target) {
  return UITweener::Begin<TweenTransform>(go, duration, [&](TweenTransform& t) {
    t.from = start;
    t.to = target;
  });
}

}  // namespace game
