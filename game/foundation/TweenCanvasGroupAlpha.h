#pragma once
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/ValueTweener.h"

namespace game {

// Fades the object's canvas group, and so everything below it.
class TweenCanvasGroupAlpha : public ValueTweener<TweenCanvasGroupAlpha, float> {
 public:
  TweenCanvasGroupAlpha() : ValueTweener(1) {}
  const char* typeName() const override { return "TweenCanvasGroupAlpha"; }

  float value();
  void setValue(float v);
  static TweenCanvasGroupAlpha* Begin(engine::GameObject* go, float duration, float alpha);

 private:
  bool mCached = false;
  engine::Ref<engine::CanvasGroup> mCG;
};

}  // namespace game
