/*
 * Moves a factor between 0 and 1 over time, eases it and hands it to OnUpdate, where the concrete
 * tween applies it. Play, Toggle and prepareBegin set the direction, held as the sign of
 * mAmountPerDelta, and enable the tween; Step then runs on start and on every update. A Once tween
 * that passes an end switches itself off and runs its finish calls.
 */
#include "game/foundation/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/RealTime.h"

namespace game {

namespace {
constexpr float kPi = 3.14159265358979323846f;
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// The rate per second, recomputed only when duration has changed and keeping its sign, so the
// direction survives. A duration of 0.5 gives 2; zero or less gives 1000.
float UITweener::amountPerDelta() {
  if (duration != mDuration) {
    mDuration = duration;
    float magnitude = duration > 0 ? std::fabs(1.0f / duration) : 1000.0f;
    mAmountPerDelta = mAmountPerDelta < 0 ? -magnitude : magnitude;
  }
  return mAmountPerDelta;
}

void UITweener::setTweenFactor(float f) { mFactor = clamp01(f); }

void UITweener::Play(bool forward) {
  mAmountPerDelta = std::fabs(amountPerDelta());
  if (!forward) mAmountPerDelta = -mAmountPerDelta;
  setEnabled(true);
  // Goes on from the current factor without rewinding, and takes a step at once rather than on the
  // next frame.
  Step();
}

void UITweener::ResetToBeginning() {
  mStarted = false;
  // A reversed tween begins at 1.
  mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(mFactor, false);
}

void UITweener::Toggle() {
  float magnitude = std::fabs(amountPerDelta());
  // Anything above 0 turns back; only a tween at 0 goes forward.
  mAmountPerDelta = mFactor > 0 ? -magnitude : magnitude;
  setEnabled(true);
}

void UITweener::Reset() {
  if (!mStarted) {
    SetStartToCurrentValue();
    SetEndToCurrentValue();
  }
}

float UITweener::BounceLogic(float val) {
  // Each of the four arcs ends near 1, and the later three dip to 0.75, 0.9375 and 0.984375 on the
  // way.
  if (val < 0.363636f) return 7.5685f * val * val;
  if (val < 0.727272f) {
    val -= 0.545454f;
    return 7.5625f * val * val + 0.75f;
  }
  if (val < 0.90909f) {
    val -= 0.818181f;
    return 7.5625f * val * val + 0.9375f;
  }
  val -= 0.9545454f;
  return 7.5625f * val * val + 0.984375f;
}

float UITweener::Ease(Method m, bool steeper, float v) {
  switch (m) {
    case Method::EaseIn:
      v = 1.0f - std::sin(0.5f * kPi * (1.0f - v));
      if (steeper) v *= v;
      break;
    case Method::EaseOut:
      v = std::sin(0.5f * kPi * v);
      if (steeper) {
        v = 1.0f - v;
        // Squares the distance left to the end: 0.8 leaves 0.2, which becomes 0.04 and gives 0.96.
        v = 1.0f - v * v;
      }
      break;
    case Method::EaseInOut:
      v = v - std::sin(2.0f * kPi * v) / (2.0f * kPi);
      if (steeper) {
        // Works on the distance from the middle and maps back: 0.75 becomes 0.5, then 0.75, and
        // ends as 0.875.
        v = v * 2.0f - 1.0f;
        float sign = v < 0 ? -1.0f : 1.0f;
        v = 1.0f - std::fabs(v);
        v = 1.0f - v * v;
        v = sign * v * 0.5f + 0.5f;
      }
      break;
    case Method::BounceIn: v = BounceLogic(v); break;
    case Method::BounceOut: v = 1.0f - BounceLogic(1.0f - v); break;
    case Method::Linear: break;
  }
  return v;
}

void UITweener::Sample(float factor, bool isFinished) {
  float v = Ease(method, steeperCurves, clamp01(factor));
  // Only the input is clamped; what the curve returns goes on to OnUpdate as it is.
  if (!animationCurve.empty()) v = animationCurve.Evaluate(v);
  OnUpdate(v, isFinished);
}

void UITweener::Step() {
  float delta = ignoreTimeScale ? RealTime::deltaTime() : engine::Time::deltaTime();
  float now = ignoreTimeScale ? RealTime::time() : engine::Time::time();
  if (!mStarted) {
    mStarted = true;
    // The delay counts from the first step after a reset or a disable, as both clear mStarted.
    mStartTime = now + delay;
  }
  if (now < mStartTime) return;

  mFactor += amountPerDelta() * delta;
  if (style == Style::Loop) {
    // The overshoot carries into the next round: 1.25 becomes 0.25.
    if (mFactor > 1) mFactor -= std::floor(mFactor);
  } else if (style == Style::PingPong) {
    if (mFactor > 1) {
      // The overshoot folds back, so 1.25 becomes 0.75, and the direction turns.
      mFactor = 1 - (mFactor - std::floor(mFactor));
      mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0) {
      mFactor = -mFactor;
      mFactor -= std::floor(mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    }
  }

  // An end must be passed, not just touched: a factor of exactly 1 finishes on a later step.
  if (style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0)) {
    mFactor = clamp01(mFactor);
    Sample(mFactor, true);
    // Switched off before the finish calls, so that one of them can start the tween again.
    setEnabled(false);
    // A tween that finishes inside another tween's finish calls runs none of its own.
    if (current == nullptr) Finish();
  } else {
    Sample(mFactor, false);
  }
}

void UITweener::Finish() {
  UITweener* before = current;
  current = this;
  // A finish call may destroy this tween, so members are touched only while the Ref still holds.
  engine::Ref<UITweener> self(this);
  onFinished.runTemplateCalls();
  if (self && !onFinished.entries.empty()) {
    // Moved aside so that entries added by a running call wait for the next finish. The loop walks
    // a further copy, because RemoveOnFinished may shrink mTemp meanwhile.
    mTemp = std::move(onFinished.entries);
    onFinished.entries.clear();
    mTempActive = true;
    auto run = mTemp;
    for (auto& e : run) {
      // An entry removed by an earlier call does not run.
      if (std::find(mTemp.begin(), mTemp.end(), e) == mTemp.end()) continue;
      if (e && e->fn) e->fn();
      if (!self) break;
    }
    if (self) {
      // Lasting entries return behind those added meanwhile; one-shot entries are dropped.
      for (auto& e : mTemp)
        if (e && !e->oneShot) onFinished.add(e);
      mTemp.clear();
      mTempActive = false;
    }
  }
  if (self && eventReceiver && !callWhenFinished.empty())
    engine::ComponentRegistry::sendMessage(*eventReceiver, callWhenFinished);
  current = before;
}

TweenCallbackRef UITweener::SetOnFinished(std::function<void()> fn, bool oneShot) {
  auto e = std::make_shared<TweenCallback>(TweenCallback{std::move(fn), oneShot});
  SetOnFinished(e);
  return e;
}

void UITweener::SetOnFinished(const TweenCallbackRef& entry) {
  onFinished.entries.clear();
  onFinished.add(entry);
}

TweenCallbackRef UITweener::AddOnFinished(std::function<void()> fn, bool oneShot) {
  auto e = std::make_shared<TweenCallback>(TweenCallback{std::move(fn), oneShot});
  AddOnFinished(e);
  return e;
}

void UITweener::AddOnFinished(const TweenCallbackRef& entry) { onFinished.add(entry); }

void UITweener::RemoveOnFinished(const TweenCallbackRef& entry) {
  onFinished.remove(entry);
  if (mTempActive) std::erase(mTemp, entry);
}

void UITweener::prepareBegin(float newDuration) {
  mStarted = false;
  duration = newDuration;
  mFactor = 0;
  // Must follow the new duration to pick up its rate; fabs drops a reverse direction left from
  // earlier use.
  mAmountPerDelta = std::fabs(amountPerDelta());
  style = Style::Once;
  animationCurve = AnimationCurve::Default();
  setEnabled(true);
}

}  // namespace game
