/*
 * Keeps the clock and life cycle shared by all tweens. Time arrives through advance for tweens
 * running by themselves or through seekNested for those in a sequence, and both lead to moveTo,
 * which updates the state, renders and fires callbacks. Any callback may kill the tween, so
 * active_ is tested again after each one.
 */
#include "engine/anim/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A frame that skips over many loops still fires a bounded number of step callbacks.
constexpr int kMaxStepCallbacks = 64;
}  // namespace

void TweenCore::bind(Object* target, GameObject* owner) {
  // Kept apart from the reference so that a tween made without a target can be told from one whose
  // target is gone.
  bound_ = target != nullptr;
  target_ = Ref<Object>(target);
  owner_ = Ref<GameObject>(owner);
}

bool TweenCore::involves(const GameObject* go, bool includeChildren) const {
  const GameObject* o = owner_.get();
  if (!go || !o) return false;
  if (o == go) return true;
  if (!includeChildren) return false;
  for (const GameObject* p = o->parent(); p; p = p->parent())
    if (p == go) return true;
  return false;
}

double TweenCore::fullDuration() const {
  if (endless()) return std::numeric_limits<double>::infinity();
  return std::max(0.0, duration) * std::max(1, loops);
}

TweenCore::LoopPos TweenCore::locate(double p) const {
  double total = fullDuration();
  if (duration <= 0) return {std::max(1, loops) - 1, 0};
  // The end belongs to the last loop: with duration 2 and 3 loops, position 6 gives loop 2 at 2,
  // not loop 3 at 0, while position 4 gives loop 2 at 0.
  if (p >= total - kTimeSlack) return {std::max(1, loops) - 1, duration};
  int k = static_cast<int>(std::floor((p + kTimeSlack) / duration));
  // The slack can round up to a loop that has not quite begun, which would make the remainder
  // slightly negative.
  double local = std::clamp(p - k * duration, 0.0, duration);
  return {k, local};
}

int TweenCore::completedLoopsAt(double p) const {
  if (!startedUp_) return 0;
  double total = fullDuration();
  if (p >= total - kTimeSlack) return std::max(1, loops);
  if (duration <= 0) return 0;
  return static_cast<int>(std::floor((p + kTimeSlack) / duration));
}

void TweenCore::advance(double dt) {
  if (!active_ || !playing_ || complete_) return;
  double d = dt * timeScale;
  if (delayElapsed_ < delay) {
    delayElapsed_ += d;
    if (delayElapsed_ + kTimeSlack < delay) return;
    // Time left over from the delay is not lost: delay 0.5 with 0.4 elapsed and a step of 0.2
    // moves the tween by 0.1.
    d = std::max(0.0, delayElapsed_ - delay);
    delayElapsed_ = delay;
  }
  moveTo(elapsed_ + d, true);
}

void TweenCore::moveTo(double to, bool fireCallbacks) {
  if (!active_) return;
  if (!startedUp_) {
    startedUp_ = true;
    startup();
    if (fireCallbacks && onStart) {
      onStart();
      if (!active_) return;
    }
  }
  double total = fullDuration();
  bool ends = to >= total - kTimeSlack;
  if (ends) to = total;
  to = std::max(0.0, to);
  double from = elapsed_;
  int loopsBefore = completedLoopsAt(from);
  int loopsAfter = completedLoopsAt(to);
  bool wasComplete = complete_;
  // State is set before rendering, so callbacks already see the new position and completion.
  elapsed_ = to;
  complete_ = ends;
  if (targetAlive()) render(from, to, fireCallbacks);
  if (!active_ || !fireCallbacks) return;
  if (onUpdate) {
    onUpdate();
    if (!active_) return;
  }
  if (onStepComplete) {
    // Going from 1 finished loop to 3 fires two steps; a move backwards gives a negative count and
    // fires none.
    int steps = std::min(loopsAfter - loopsBefore, kMaxStepCallbacks);
    for (int i = 0; i < steps; ++i) {
      onStepComplete();
      if (!active_) return;
    }
  }
  if (ends && !wasComplete) {
    if (onComplete) {
      auto cb = onComplete;  // the callback may replace itself
      cb();
      if (!active_) return;
    }
    // A nested tween stays alive after its end, because the sequence may rewind and replay it.
    if (autoKill && !parent_) kill(false);
  }
}

void TweenCore::seekNested(double local, bool fireCallbacks) {
  double p = local - delay;
  double total = fullDuration();
  if (!startedUp_) {
    // Starting reads the current value, so a tween whose turn has not come must not be started
    // early. One without length starts right at its time.
    bool reached = p > kTimeSlack || (p >= -kTimeSlack && total <= kTimeSlack);
    if (!reached) return;
  }
  p = std::clamp(p, 0.0, total);
  if (startedUp_ && std::fabs(p - elapsed_) < 1e-12) return;
  delayElapsed_ = delay;
  moveTo(p, fireCallbacks);
}

void TweenCore::finish() {
  if (!active_ || endless()) return;
  delayElapsed_ = delay;
  moveTo(fullDuration(), true);
}

void TweenCore::kill(bool completeFirst) {
  if (!active_) return;
  if (completeFirst && !complete_ && !endless()) {
    bool keep = autoKill;
    // Keeps finish from killing the tween on its own, so the kill happens once, below.
    autoKill = false;
    finish();
    autoKill = keep;
    if (!active_) return;
  }
  // Cleared before the hooks run, so a kill called from inside them returns at once.
  active_ = false;
  playing_ = false;
  onKilled();
  if (onKill) {
    auto cb = std::move(onKill);
    onKill = nullptr;
    cb();
  }
}

void TweenCore::restart(bool includeDelay) {
  if (!active_) return;
  // Puts the start value back silently. The tween still counts as started, so neither startup nor
  // onStart runs again.
  if (startedUp_) moveTo(0, false);
  // Needed after the move, since a tween of zero length is complete even at position 0.
  complete_ = false;
  elapsed_ = 0;
  delayElapsed_ = includeDelay ? 0 : delay;
  playing_ = true;
}

}  // namespace engine
