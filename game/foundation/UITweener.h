#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/AnimationCurve.h"
#include "game/foundation/TweenCallback.h"

namespace game {

// Base of the component tweens that templates carry: timing, easing, repetition and finish calls.
// Each concrete tween maps the eased factor in [0, 1] to the one property it drives.
class UITweener : public engine::Component {
 public:
  enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };

  // The tween whose finish calls are running, else null.
  static inline UITweener* current = nullptr;

  Method method = Method::Linear;
  Style style = Style::Once;
  AnimationCurve animationCurve = AnimationCurve::Default();
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;
  int tweenGroup = 0;
  TweenCallbackList onFinished;
  engine::GameObject* eventReceiver = nullptr;
  std::string callWhenFinished;

  float amountPerDelta();
  float tweenFactor() const { return mFactor; }
  void setTweenFactor(float f);
  float direction() { return amountPerDelta() < 0 ? -1.0f : 1.0f; }
  bool hasStarted() const { return mStarted; }

  void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void ResetToBeginning();
  void Toggle();
  void Reset();
  void Sample(float factor, bool isFinished);

  TweenCallbackRef SetOnFinished(std::function<void()> fn, bool oneShot = false);
  void SetOnFinished(const TweenCallbackRef& entry);
  TweenCallbackRef AddOnFinished(std::function<void()> fn, bool oneShot = false);
  void AddOnFinished(const TweenCallbackRef& entry);
  void RemoveOnFinished(const TweenCallbackRef& entry);

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // The shared set-up of every concrete Begin: reuses the object's tween of group 0 or adds one.
  template <class T>
  static T* Begin(engine::GameObject* go, float duration);
  // A concrete Begin: the shared set-up, then `setup` gives the tween its values; with no duration
  // the tween lands on its end at once and switches off.
  template <class T, class Setup>
  static T* Begin(engine::GameObject* go, float duration, Setup setup);

  // The easing of a factor, before the curve.
  static float Ease(Method method, bool steeperCurves, float v);
  static float BounceLogic(float val);

 protected:
  void start() override { Step(); }
  void update() override { Step(); }
  void onDisable() override { mStarted = false; }
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  void Step();
  void Finish();
  void prepareBegin(float newDuration);

  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = 1000;
  float mFactor = 0;
  std::vector<TweenCallbackRef> mTemp;
  bool mTempActive = false;
};

template <class T>
T* UITweener::Begin(engine::GameObject* go, float newDuration) {
  if (!go) return nullptr;
  T* comp = go->getComponent<T>();
  if (comp && comp->tweenGroup != 0) {
    comp = nullptr;
    for (T* t : go->getComponents<T>())
      if (t->tweenGroup == 0) {
        comp = t;
        break;
      }
  }
  if (!comp) comp = go->addComponent<T>();
  if (!comp) return nullptr;
  comp->prepareBegin(newDuration);
  return comp;
}

template <class T, class Setup>
T* UITweener::Begin(engine::GameObject* go, float newDuration, Setup setup) {
  T* comp = Begin<T>(go, newDuration);
  if (!comp) return nullptr;
  setup(*comp);
  if (newDuration <= 0) {
    comp->Sample(1, true);
    comp->setEnabled(false);
  }
  return comp;
}

}  // namespace game
