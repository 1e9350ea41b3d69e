/*
 * Implements the handle over a weak pointer to the tween's core, which is locked anew in each
 * call. Queries fall back to false or zero when the core is gone. Setters go through with and do
 * nothing on a dead tween, while the playback controls first ask controllable, which also turns
 * away tweens that belong to a sequence.
 */
#include "engine/anim/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

bool Tween::isActive() const {
  auto c = core_.lock();
  return c && c->active() && c->targetAlive();
}

bool Tween::isPlaying() const {
  auto c = core_.lock();
  return c && c->active() && c->targetAlive() && c->playing() && !c->complete();
}

// Does not ask whether the tween is active, so one that ended and was then killed still reads
// complete for as long as its core exists.
bool Tween::isComplete() const {
  auto c = core_.lock();
  return c && c->complete();
}

float Tween::elapsed() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->elapsed()) : 0.0f;
}

float Tween::duration() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->duration) : 0.0f;
}

int Tween::completedLoops() const {
  auto c = core_.lock();
  return c ? c->completedLoops() : 0;
}

Tween& Tween::setEase(Ease ease, float overshoot) {
  return with([&](TweenCore& c) {
    c.ease = ease;
    c.overshoot = overshoot;
  });
}

Tween& Tween::setDelay(float seconds) {
  // Negative values become 0, and so does NaN, because the comparison fails for it.
  return with([&](TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; });
}

Tween& Tween::setLoops(int loops, LoopType type) {
  return with([&](TweenCore& c) {
    // The total length and the loop count are worked out from loops, so a change midway would move
    // the end under a running tween.
    if (c.started()) {
      Log::warning("tween: loops cannot change once it has started");
      return;
    }
    // For example -5 becomes -1, 0 becomes 1 and 3 stays 3.
    c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c.loopType = type;
  });
}

Tween& Tween::setRelative(bool relative) {
  return with([&](TweenCore& c) { c.relative = relative; });
}

Tween& Tween::setSnapping(bool snapping) {
  return with([&](TweenCore& c) { c.snapping = snapping; });
}

Tween& Tween::setUnscaledTime(bool unscaled) {
  return with([&](TweenCore& c) { c.unscaledTime = unscaled; });
}

Tween& Tween::setTimeScale(float scale) {
  // Zero freezes the tween without pausing it; negative scales are cut to zero because time here
  // only runs forwards.
  return with([&](TweenCore& c) { c.timeScale = scale > 0 ? scale : 0; });
}

Tween& Tween::setAutoKill(bool autoKill) {
  return with([&](TweenCore& c) { c.autoKill = autoKill; });
}

Tween& Tween::setId(std::string id) {
  return with([&](TweenCore& c) { c.id = std::move(id); });
}

Tween& Tween::setTarget(Component* target) {
  // The owning object is stored along with the component so that lookups by object find the tween.
  // Null removes the binding.
  return with([&](TweenCore& c) { c.bind(target, target ? target->gameObject() : nullptr); });
}

Tween& Tween::setTarget(GameObject* target) {
  return with([&](TweenCore& c) { c.bind(target, target); });
}

Tween& Tween::onStart(std::function<void()> fn) {
  return with([&](TweenCore& c) { c.onStart = std::move(fn); });
}

Tween& Tween::onUpdate(std::function<void()> fn) {
  return with([&](TweenCore& c) { c.onUpdate = std::move(fn); });
}

Tween& Tween::onStepComplete(std::function<void()> fn) {
  return with([&](TweenCore& c) { c.onStepComplete = std::move(fn); });
}

Tween& Tween::onComplete(std::function<void()> fn) {
  return with([&](TweenCore& c) { c.onComplete = std::move(fn); });
}

Tween& Tween::onKill(std::function<void()> fn) {
  return with([&](TweenCore& c) { c.onKill = std::move(fn); });
}

// A dead tween is refused silently and a nested one with a warning, since its sequence sets its
// time and would override the change.
bool Tween::controllable(const char* what) const {
  auto c = core_.lock();
  if (!c || !c->active()) return false;
  if (c->parent()) {
    Log::warning(std::string("tween: ") + what + " of a tween inside a sequence is ignored; control the sequence");
    return false;
  }
  return true;
}

void Tween::kill(bool complete) {
  // The core was found alive just before, so the second lock is not tested; nothing may release
  // the core in between. The temporary pointer holds the core until the call returns, even if a
  // callback drops the tween.
  if (controllable("kill")) core_.lock()->kill(complete);
}

void Tween::complete() {
  if (controllable("complete")) core_.lock()->finish();
}

void Tween::pause() {
  if (controllable("pause")) core_.lock()->pause();
}

void Tween::play() {
  if (controllable("play")) core_.lock()->play();
}

void Tween::togglePause() {
  if (!controllable("pause")) return;
  auto c = core_.lock();
  if (c->playing())
    c->pause();
  else
    c->play();
}

void Tween::restart(bool includeDelay) {
  if (controllable("restart")) core_.lock()->restart(includeDelay);
}

ConditionWait Tween::waitForCompletion() const {
  std::weak_ptr<TweenCore> w = core_;
  // Captures a weak pointer rather than the handle, so the handle may go away and the wait does
  // not keep the tween alive. An endless tween ends the wait only when it is killed.
  return until([w] {
    auto c = w.lock();
    return !c || !c->active() || c->complete();
  });
}

}  // namespace engine
