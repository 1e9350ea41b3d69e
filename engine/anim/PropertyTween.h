/*
 * Animates one value by reading it through a getter, blending it towards an end value and writing
 * the result through a setter. TweenValue supplies the arithmetic, so a new value type needs its
 * own specialisation. The base class drives it: startup runs once before the first step, then
 * render computes the value from the absolute position, not from the previous frame's value.
 */
#pragma once
#include <cmath>
#include <functional>
#include <utility>

#include "engine/anim/TweenCore.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Arithmetic the property tweens need of each value kind.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float add(float a, float b) { return a + b; }
  static float sub(float a, float b) { return a - b; }
  static float scale(float a, float s) { return a * s; }
  static float snap(float a) { return std::round(a); }
};

template <>
struct TweenValue<Vec2> {
  static Vec2 add(Vec2 a, Vec2 b) { return a + b; }
  static Vec2 sub(Vec2 a, Vec2 b) { return a - b; }
  static Vec2 scale(Vec2 a, float s) { return a * s; }
  static Vec2 snap(Vec2 a) { return {std::round(a.x), std::round(a.y)}; }
};

template <>
struct TweenValue<Vec3> {
  static Vec3 add(Vec3 a, Vec3 b) { return a + b; }
  static Vec3 sub(Vec3 a, Vec3 b) { return a - b; }
  static Vec3 scale(Vec3 a, float s) { return a * s; }
  static Vec3 snap(Vec3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
};

template <>
struct TweenValue<Color> {
  static Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
  static Color snap(Color a) { return a; }  // channels are fractions
};

// A tween of one value read and written through a getter and a setter.
template <class T>
class PropertyTween : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Value at eased time t from the start and end values (a lerp unless replaced: punches, shakes).
  using Shape = std::function<T(const T& start, const T& end, float t)>;
  // Adjusts start and end once they are known (shortest-way rotations).
  using Prepare = std::function<void(T& start, T& end)>;

  PropertyTween(Getter get, Setter set, T end, double seconds)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {
    duration = seconds;
  }

  void setShape(Shape s) { shape_ = std::move(s); }
  void setPrepare(Prepare p) { prepare_ = std::move(p); }
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  using V = TweenValue<T>;

  // Runs at the first movement, after the delay, so the tween starts from the value held at that
  // moment. A restart does not come back here, which keeps a relative end from being added twice.
  void startup() override {
    start_ = get_();
    if (relative) end_ = V::add(start_, end_);
    // Comes after the relative step, so the hook sees the final absolute end.
    if (prepare_) prepare_(start_, end_);
  }

  void render(double, double to, bool) override {
    LoopPos at = locate(to);
    double local = at.local;
    // Odd yoyo loops run backwards: with duration 2, position 2.5 is loop 1 at 0.5, which becomes
    // 1.5 and t = 0.75.
    if (loopType == LoopType::Yoyo && at.loop % 2 == 1) local = duration - local;
    // A tween without length shows its end value at once instead of dividing by zero.
    float t = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
    float e = Easing::evaluate(ease, t, overshoot);
    T v = shape_ ? shape_(start_, end_, e) : V::add(start_, V::scale(V::sub(end_, start_), e));
    // Each finished loop shifts the value by the whole distance: from 0 to 10, linear, halfway
    // through loop 2 gives 5 + 20 = 25.
    if (loopType == LoopType::Incremental && at.loop > 0)
      v = V::add(v, V::scale(V::sub(end_, start_), static_cast<float>(at.loop)));
    // Rounding comes last, so the loop offset is included in the value that is rounded.
    if (snapping) v = V::snap(v);
    set_(v);
  }

 private:
  Getter get_;
  Setter set_;
  T start_{};
  T end_;
  Shape shape_;
  Prepare prepare_;
};

}  // namespace engine
