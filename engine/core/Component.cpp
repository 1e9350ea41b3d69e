/*
 * Switches a component on and off, runs its coroutines and delayed calls, and hands it named
 * messages. invoke and invokeRepeating wrap a callback in a small coroutine and send it through
 * startRoutine, the one place that adds to routines_. The scheduler runs the routines; routines_
 * records which ones to stop along with this component. Hooks and routines can call back in here,
 * so lists are moved or copied before a walk.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
Routine delayedCall(std::function<void()> fn, float delay) {
  co_await seconds(delay);
  fn();
}

Routine repeatingCall(std::function<void()> fn, float delay, float rate) {
  co_await seconds(delay);
  for (;;) {
    fn();
    co_await seconds(rate);
  }
}
}  // namespace

Component::Component() = default;

Component::~Component() {
  // Emptied before the walk, so nothing that runs during a stop can change the list being read.
  // The scheduler may already be gone at this point, hence the null test.
  auto all = std::move(routines_);
  if (auto* sched = RoutineScheduler::current())
    for (auto& s : all) sched->stop(s);
}

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

// The flag is kept even when the object is inactive or not yet awakened; no hook runs then, and
// World::activate gets the component when the object next becomes active.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awakened_ || pendingDestroy_) return;
  World& world = World::current();
  if (enabled)
    world.activate(this);
  else if (enableCalled_) {
    // Cleared before the hook, so a nested setEnabled(true) inside onDisable starts from a
    // component that already counts as disabled.
    enableCalled_ = false;
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !torndown_;
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || torndown_) {
    Log::warning("routine not started: object '" + (gameObject_ ? gameObject_->name() : std::string("?")) +
                 "' is inactive");
    return {};
  }
  pruneRoutines();
  // Taken before the start, because the first step may destroy this component; life->alive is then
  // tested before any member is read.
  auto life = liveness();
  auto& sched = World::current().routines();
  RoutineHandle h = sched.start(this, std::move(routine));
  if (!h.state() || h.done()) return h;
  // Its first step may have deactivated or destroyed this owner before the routine was listed here,
  // so that walk missed it: it ends at the wait it reached.
  if (!life->alive || torndown_ || !gameObject_->activeInHierarchy()) {
    sched.stop(h.state());
    return h;
  }
  routines_.push_back(h.state());
  return h;
}

void Component::stopRoutine(const RoutineHandle& handle) {
  if (handle.state()) World::current().routines().stop(handle.state());
}

void Component::stopAllRoutines() {
  // A routine started while these are being stopped lands in the emptied routines_ and is not
  // stopped by this call.
  auto all = std::move(routines_);
  routines_.clear();
  // Marked first: a routine joined on a nested one must not resume when that one ends here.
  for (auto& s : all) s->stopped = true;
  auto& sched = World::current().routines();
  for (auto& s : all) sched.stop(s);
}

RoutineHandle Component::invoke(std::function<void()> fn, float delay) {
  RoutineHandle h = startRoutine(delayedCall(std::move(fn), delay));
  // A refused start returns a handle without state. The mark is what lets cancelInvoke and
  // isInvoking tell these calls from plain routines.
  if (h.state()) h.state()->isInvoke = true;
  return h;
}

RoutineHandle Component::invokeRepeating(std::function<void()> fn, float delay, float rate) {
  if (rate <= 0) {
    Log::warning("invokeRepeating needs a rate above 0; calling once");
    return invoke(std::move(fn), delay);
  }
  RoutineHandle h = startRoutine(repeatingCall(std::move(fn), delay, rate));
  if (h.state()) h.state()->isInvoke = true;
  return h;
}

void Component::cancelInvoke() {
  auto& sched = World::current().routines();
  auto all = routines_;  // a stop may resume a joined routine that starts another
  for (auto& s : all)
    if (s->isInvoke) sched.stop(s);
  pruneRoutines();
}

bool Component::isInvoking() const {
  // Finished routines stay listed until the next prune, so done has to be tested as well.
  return std::any_of(routines_.begin(), routines_.end(), [](auto& s) { return s->isInvoke && !s->done; });
}

void Component::pruneRoutines() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void Component::onMessage(const std::string& method, MessageHandler handler) { messages_[method] = std::move(handler); }

bool Component::receiveMessage(const std::string& method, const std::string& argument) {
  auto it = messages_.find(method);
  if (it == messages_.end()) return false;
  // Copied so that a handler which registers a new one under its own name does not destroy the
  // function it is running in.
  auto handler = it->second;
  handler(argument);
  return true;
}

}  // namespace engine
