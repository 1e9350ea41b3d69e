/*
 * Declares a float tween whose value is a camera's orthographic size.
 */
#pragma once
#include "engine/render/Camera.h"
#include "game/foundation/ValueTweener.h"

namespace game {

// Zooms the object's camera by its orthographic size.
class TweenOrthoSize : public ValueTweener<TweenOrthoSize, float> {
 public:
  TweenOrthoSize() : ValueTweener(1) {}
  const char* typeName() const override { return "TweenOrthoSize"; }

  float value();
  void setValue(float v);
  static TweenOrthoSize* Begin(engine::GameObject* go, float duration, float size);

 private:
  // Fills mCam on demand and can return null, so value and setValue test it first.
  engine::Camera* cam();
  engine::Ref<engine::Camera> mCam;
};

}  // namespace game
