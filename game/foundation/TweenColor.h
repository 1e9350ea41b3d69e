#pragma once
#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "game/foundation/ValueTweener.h"

namespace game {

// Tints the object's user-interface graphic (the colour laid over its own, as state colours are).
class TweenColor : public ValueTweener<TweenColor, engine::Color> {
 public:
  TweenColor() : ValueTweener(engine::Color::white()) {}
  const char* typeName() const override { return "TweenColor"; }

  engine::Color value();
  void setValue(const engine::Color& c);
  void SetCurrentValueToStart() { setValue(from); }
  void SetCurrentValueToEnd() { setValue(to); }
  static TweenColor* Begin(engine::GameObject* go, float duration, const engine::Color& color);

 private:
  void Cache();
  bool mCached = false;
  engine::Ref<engine::Graphic> mCr;
};

}  // namespace game
