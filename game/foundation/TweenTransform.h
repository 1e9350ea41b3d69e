#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/foundation/UITweener.h"

namespace game {

// Carries the object from one placement (another object's, or its own at the first step) to another's.
class TweenTransform : public UITweener {
 public:
  const char* typeName() const override { return "TweenTransform"; }
  engine::Transform* from = nullptr;
  engine::Transform* to = nullptr;
  bool parentWhenFinished = false;

  static TweenTransform* Begin(engine::GameObject* go, float duration, engine::Transform* to);
  static TweenTransform* Begin(engine::GameObject* go, float duration, engine::Transform* from, engine::Transform* to);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  bool mHaveOwn = false;
  engine::Vec3 mPos;
  engine::Quat mRot;
  engine::Vec3 mScale;
};

}  // namespace game
