#pragma once
#include "engine/render/Camera.h"
#include "game/foundation/UITweener.h"

namespace game {

// Zooms the object's camera by its orthographic size.
class TweenOrthoSize : public UITweener {
 public:
  const char* typeName() const override { return "TweenOrthoSize"; }
  float from = 1;
  float to = 1;

  float value();
  void setValue(float v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenOrthoSize* Begin(engine::GameObject* go, float duration, float size);

 protected:
  void OnUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }

 private:
  engine::Camera* cam();
  engine::Ref<engine::Camera> mCam;
};

}  // namespace game
