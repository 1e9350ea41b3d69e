#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "game/foundation/UITweener.h"

namespace game {

// The value a factor f of the way from a to b.
template <class V>
V TweenLerp(const V& a, const V& b, float f) {
  return a * (1 - f) + b * f;
}
inline engine::Color TweenLerp(const engine::Color& a, const engine::Color& b, float f) { return engine::Color::lerp(a, b, f); }

// The tweens that drive one value from `from` to `to`; Self reads and writes it with value() and setValue().
template <class Self, class V>
class ValueTweener : public UITweener {
 public:
  V from;
  V to;

  void SetStartToCurrentValue() override { from = self().value(); }
  void SetEndToCurrentValue() override { to = self().value(); }

 protected:
  explicit ValueTweener(V rest) : from(rest), to(rest) {}

  void OnUpdate(float factor, bool) override { self().setValue(TweenLerp(from, to, factor)); }

  // Begin from the current value to `target`; `before` first sets what value() reads.
  template <class Before = void (*)(Self&)>
  static Self* BeginTo(engine::GameObject* go, float duration, V target, Before before = [](Self&) {}) {
    return UITweener::Begin<Self>(go, duration, [&](Self& t) {
      before(t);
      t.from = t.value();
      t.to = target;
    });
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace game
