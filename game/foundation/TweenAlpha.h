#pragma once
#include "engine/ui/Graphic.h"
#include "game/foundation/UITweener.h"

namespace game {

// Fades the object's user-interface graphic (its own alpha, over its colour).
class TweenAlpha : public UITweener {
 public:
  const char* typeName() const override { return "TweenAlpha"; }
  float from = 1;
  float to = 1;

  float value();
  void setValue(float v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void Cache();
  bool mCached = false;
  engine::Ref<engine::Graphic> mCR;
};

}  // namespace game
