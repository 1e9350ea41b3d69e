#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop continues from where the last one ended (property tweens)
};

class SequenceCore;

// The timeline of one tween or sequence: delay, loops, easing, callbacks and the target it is bound to.
// Owned by the tween manager (top level) or by the sequence that holds it; code holds Tween handles.
class TweenCore {
 public:
  static constexpr double kTimeSlack = 1e-6;
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings (changing them once the tween runs is allowed but takes effect from then on).
  double delay = 0;
  double duration = 0;  // one loop
  int loops = 1;        // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float overshoot = Easing::kDefaultOvershoot;
  bool unscaledTime = false;
  float timeScale = 1;
  bool autoKill = true;
  bool relative = false;  // the end value is an offset from the start value
  bool snapping = false;  // values are rounded to whole units
  std::string id;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Binds the tween to a target: when it is destroyed the tween dies without touching it.
  void bind(Object* target, GameObject* owner);
  bool bound() const { return bound_; }
  bool targetAlive() const { return !bound_ || target_.get() != nullptr; }
  GameObject* owner() const { return owner_.get(); }
  // Whether the tween (or a tween inside it) drives this object, or with children one below it.
  virtual bool involves(const GameObject* go, bool includeChildren) const;

  // State.
  bool active() const { return active_; }
  bool playing() const { return playing_; }
  bool complete() const { return complete_; }
  bool started() const { return startedUp_; }
  double elapsed() const { return elapsed_; }
  double delayElapsed() const { return delayElapsed_; }
  int completedLoops() const { return completedLoopsAt(elapsed_); }
  // Duration of all loops after the delay; infinite for endless loops.
  double fullDuration() const;
  SequenceCore* parent() const { return parent_; }

  // Top-level step by a frame's time (the manager calls it; nested tweens move with their sequence).
  void advance(double dt);
  // Moves to a time after the delay; reads the start values first if the tween has not started.
  void moveTo(double to, bool fireCallbacks);
  // Moves a tween inside a sequence to its local time (its delay included).
  void seekNested(double local, bool fireCallbacks);
  void kill(bool completeFirst = false);
  void finish();
  void pause() { playing_ = false; }
  void play() { playing_ = active_; }
  void restart(bool includeDelay = true);

 protected:
  struct LoopPos {
    int loop;
    double local;
  };
  LoopPos locate(double p) const;
  int completedLoopsAt(double p) const;
  bool endless() const { return loops < 0 && duration > 0; }

  // Reads the start values (once, when the tween first starts).
  virtual void startup() {}
  // Shows the tween at time `to`, coming from `from` (both after the delay, over all loops).
  virtual void render(double from, double to, bool fireCallbacks) = 0;
  virtual void onKilled() {}

 private:
  friend class SequenceCore;
  bool bound_ = false;
  Ref<Object> target_;
  Ref<GameObject> owner_;
  bool active_ = true;
  bool playing_ = true;
  bool complete_ = false;
  bool startedUp_ = false;
  double elapsed_ = 0;
  double delayElapsed_ = 0;
  SequenceCore* parent_ = nullptr;
};

}  // namespace engine
