#pragma once
#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "game/foundation/UITweener.h"

namespace game {

// Tints the object's user-interface graphic (the colour laid over its own, as state colours are).
class TweenColor : public UITweener {
 public:
  const char* typeName() const override { return "TweenColor"; }
  engine::Color from = engine::Color::white();
  engine::Color to = engine::Color::white();

  engine::Color value();
  void setValue(const engine::Color& c);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { setValue(from); }
  void SetCurrentValueToEnd() { setValue(to); }
  static TweenColor* Begin(engine::GameObject* go, float duration, const engine::Color& color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void Cache();
  bool mCached = false;
  engine::Ref<engine::Graphic> mCr;
};

}  // namespace game
