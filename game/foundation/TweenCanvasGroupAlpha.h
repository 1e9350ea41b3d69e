#pragma once
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/UITweener.h"

namespace game {

// Fades the object's canvas group, and so everything below it.
class TweenCanvasGroupAlpha : public UITweener {
 public:
  const char* typeName() const override { return "TweenCanvasGroupAlpha"; }
  float from = 1;
  float to = 1;

  float value();
  void setValue(float v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenCanvasGroupAlpha* Begin(engine::GameObject* go, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  bool mCached = false;
  engine::Ref<engine::CanvasGroup> mCG;
};

}  // namespace game
