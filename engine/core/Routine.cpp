#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
RoutineScheduler* gCurrent = nullptr;
// Frame time is kept in doubles; waits that should land on a frame boundary must not miss it by rounding.
constexpr double kTimeSlack = 1e-6;
constexpr int kEndOfFramePhase = 8;

void markWait(RoutineState* s, WaitKind kind) {
  s->wait = kind;
  s->waitFrame = Time::frameCount();
  s->waitedAtEndOfFrame = Time::phase() == kEndOfFramePhase;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::exception(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::exception("routine failed with an unknown exception");
  }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrameWait) {
  markWait(state, WaitKind::NextFrame);
  return {state, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(SecondsWait w) {
  markWait(state, w.realtime ? WaitKind::RealSeconds : WaitKind::Seconds);
  state->target = (w.realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) + w.seconds;
  return {state, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(ConditionWait w) {
  markWait(state, w.whileTrue ? WaitKind::While : WaitKind::Until);
  state->predicate = std::move(w.predicate);
  return {state, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrameWait) {
  markWait(state, WaitKind::EndOfFrame);
  return {state, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
  // A stopped routine ends at this wait even when there is nothing to wait for.
  if (h.done()) return {state, !state->stopped};
  markWait(state, WaitKind::Join);
  state->joined = h.state();
  h.state()->waiters.push_back(state->self);
  return {state, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine&& child) {
  if (state->stopped) return {state, false};  // ends here; the child never starts
  Component* owner = state->ownerLife && state->ownerLife->alive ? state->owner : nullptr;
  RoutineScheduler* sched = RoutineScheduler::current();
  // Started through the owner, the child is the owner's routine and stops with it.
  RoutineHandle h = owner ? owner->startRoutine(std::move(child))
                          : sched ? sched->start(nullptr, std::move(child)) : RoutineHandle{};
  return await_transform(h);
}

RoutineScheduler::RoutineScheduler() : previous_(gCurrent) { gCurrent = this; }

RoutineScheduler::~RoutineScheduler() {
  stopAll();
  gCurrent = previous_;
}

RoutineScheduler* RoutineScheduler::current() { return gCurrent; }

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
  auto h = routine.release();
  if (!h) return {};
  auto s = std::make_shared<RoutineState>();
  s->handle = h;
  s->owner = owner;
  if (owner) s->ownerLife = owner->liveness();
  s->self = s;
  h.promise().state = s.get();
  routines_.push_back(s);
  resume(s);
  return RoutineHandle(s);
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done) return;
  s->wait = WaitKind::None;
  s->predicate = nullptr;
  s->joined.reset();
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->handle.done() || s->stopped) finish(s);
}

void RoutineScheduler::finish(const std::shared_ptr<RoutineState>& s) {
  if (s->done) return;
  s->done = true;
  if (s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
  // Handles may outlive the routine; what its last wait held goes now.
  s->predicate = nullptr;
  s->joined.reset();
  // Joined parents resume in the frame their child ends.
  auto waiters = std::move(s->waiters);
  for (auto& w : waiters) {
    auto p = w.lock();
    if (p && !p->done && !p->stopped && p->wait == WaitKind::Join && p->joined == s && !p->running &&
        !ownerLeaving(*p))
      resume(p);
  }
}

bool RoutineScheduler::ownerLeaving(const RoutineState& s) {
  // A child may end because its object is being deactivated or torn down; a parent in that same
  // walk is stopped a moment later and must not run a step first. Left waiting, it still resumes
  // at the next pass if the walk leaves it running.
  Component* owner = s.ownerLife && s.ownerLife->alive ? s.owner : nullptr;
  if (!owner || !owner->gameObject_) return false;
  if (owner->torndown_) return true;
  // Up the tree: the walk may not have reached this object yet.
  for (const GameObject* g = owner->gameObject_; g; g = g->parent_)
    if (g->torndown_ || !g->activeInHierarchy_) return true;
  return false;
}

void RoutineScheduler::stop(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->done) return;
  s->stopped = true;
  // A running routine stops at its next wait; a waiting one is at a wait now.
  if (!s->running) finish(s);
}

bool RoutineScheduler::ready(const RoutineState& s) const {
  uint64_t frame = Time::frameCount();
  switch (s.wait) {
    case WaitKind::NextFrame: return s.waitFrame < frame;
    case WaitKind::Seconds: return s.waitFrame < frame && Time::timeAsDouble() + kTimeSlack >= s.target;
    case WaitKind::RealSeconds: return s.waitFrame < frame && Time::unscaledTimeAsDouble() + kTimeSlack >= s.target;
    case WaitKind::Until: return s.waitFrame < frame && s.predicate && s.predicate();
    case WaitKind::While: return s.waitFrame < frame && !(s.predicate && s.predicate());
    case WaitKind::Join: return !s.joined || s.joined->done;
    case WaitKind::EndOfFrame:
    case WaitKind::None: return false;
  }
  return false;
}

void RoutineScheduler::resumeWaiting() {
  size_t n = routines_.size();
  ++passDepth_;
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->done || s->running) continue;
    if (ready(*s)) resume(s);
  }
  --passDepth_;
  compact();
}

void RoutineScheduler::resumeEndOfFrame() {
  size_t n = routines_.size();
  uint64_t frame = Time::frameCount();
  ++passDepth_;
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->done || s->running || s->wait != WaitKind::EndOfFrame) continue;
    if (s->waitFrame < frame || !s->waitedAtEndOfFrame) resume(s);
  }
  --passDepth_;
  compact();
}

void RoutineScheduler::compact() {
  if (passDepth_ > 0) return;
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; }));
}

void RoutineScheduler::stopAll() {
  auto all = routines_;
  for (auto& s : all) stop(s);
  compact();
}

}  // namespace engine
