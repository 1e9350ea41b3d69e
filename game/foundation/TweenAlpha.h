#pragma once
#include "engine/ui/Graphic.h"
#include "game/foundation/ValueTweener.h"

namespace game {

// Fades the object's user-interface graphic (its own alpha, over its colour).
class TweenAlpha : public ValueTweener<TweenAlpha, float> {
 public:
  TweenAlpha() : ValueTweener(1) {}
  const char* typeName() const override { return "TweenAlpha"; }

  float value();
  void setValue(float v);
  static TweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);

 private:
  void Cache();
  bool mCached = false;
  engine::Ref<engine::Graphic> mCR;
};

}  // namespace game
