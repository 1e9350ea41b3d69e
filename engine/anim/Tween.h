#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/TweenCore.h"
#include "engine/core/Routine.h"

namespace engine {

// Handle to a tween or sequence. It never dangles: once the tween is killed (or its target destroyed)
// the handle reads inactive and its calls do nothing. Setters return the handle for chaining:
//   Tweens::localMove(t, {0, 254, 0}, 0.4f).setEase(Ease::OutCubic).onComplete([h = Ref(this)] { ... });
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  bool isActive() const;
  bool isPlaying() const;
  bool isComplete() const;
  // Time after the delay over all loops, and the length of one loop.
  float elapsed() const;
  float duration() const;
  int completedLoops() const;

  Tween& setEase(Ease ease, float overshoot = Easing::kDefaultOvershoot);
  Tween& setDelay(float seconds);
  // loops -1 plays forever.
  Tween& setLoops(int loops, LoopType type = LoopType::Restart);
  Tween& setRelative(bool relative = true);
  Tween& setSnapping(bool snapping = true);
  // true: runs on unscaled time, unaffected by the time scale and its pause.
  Tween& setUnscaledTime(bool unscaled = true);
  Tween& setTimeScale(float scale);
  // false: the tween stays (complete) after its end and can be restarted.
  Tween& setAutoKill(bool autoKill);
  Tween& setId(std::string id);
  // Binds a tween made from callbacks to the object it animates, so it dies with it.
  Tween& setTarget(Component* target);
  Tween& setTarget(GameObject* target);

  Tween& onStart(std::function<void()> fn);
  Tween& onUpdate(std::function<void()> fn);
  Tween& onStepComplete(std::function<void()> fn);
  Tween& onComplete(std::function<void()> fn);
  Tween& onKill(std::function<void()> fn);

  // Only top-level tweens are controlled; a tween inside a sequence moves with it.
  void kill(bool complete = false);
  // Jumps to the end (nothing for endless loops) and runs the completion.
  void complete();
  void pause();
  void play();
  void togglePause();
  void restart(bool includeDelay = true);

  // A routine wait that ends when the tween completes or dies: co_await tween.waitForCompletion();
  ConditionWait waitForCompletion() const;

  std::shared_ptr<TweenCore> core() const { return core_.lock(); }
  bool operator==(const Tween& o) const { return core() == o.core(); }

 protected:
  template <class F>
  Tween& with(F&& f) {
    if (auto c = core_.lock(); c && c->active()) f(*c);
    return *this;
  }
  bool controllable(const char* what) const;
  std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
