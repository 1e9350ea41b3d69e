/*
 * Builds a timeline of items sorted by start time and plays it as a single tween. The adding
 * methods check an item with accepts, and place then sorts it in and stretches the duration.
 * During play, render splits a time step into loops, bends each part by the sequence's ease and
 * hands it to sweep, which moves the tweens and fires the callbacks passed on the way. Items can
 * only be added before the start, since positions and length are fixed from then on.
 */
#include "engine/anim/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double kSlack = TweenCore::kTimeSlack;
// A frame that skips many loops renders at most the last two of them.
constexpr int kMaxLoopsPerFrame = 2;
}  // namespace

bool SequenceCore::accepts(const std::shared_ptr<TweenCore>& t) const {
  if (started()) {
    Log::warning("tween sequence: items cannot be added once it has started");
    return false;
  }
  // Intervals and callbacks pass null, as only the started check applies to them.
  if (!t) return true;
  if (t.get() == this || t->parent_ || !t->active() || t->started()) {
    Log::warning("tween sequence: a tween that runs, ended or sits in another sequence cannot be added");
    return false;
  }
  // An endless tween would have infinite length, and everything appended after it would start at
  // infinity.
  if (t->loops < 0) {
    Log::warning("tween sequence: a tween looping forever plays its loop once inside a sequence");
    t->loops = 1;
  }
  return true;
}

// Takes over the tween by setting its parent, which blocks control through its own handle. An
// unbound sequence adopts the target of the first bound tween placed in it. Items with equal start
// times keep the order in which they were added.
void SequenceCore::place(double at, std::shared_ptr<TweenCore> t, std::function<void()> fn) {
  Item item;
  item.start = std::max(0.0, at);
  item.tween = std::move(t);
  item.callback = std::move(fn);
  item.order = nextOrder_++;
  if (item.tween) {
    item.tween->parent_ = this;
    if (!bound() && item.tween->bound()) bind(item.tween->target_.get(), item.tween->owner());
  }
  duration = std::max(duration, item.end());
  auto pos = std::upper_bound(items_.begin(), items_.end(), item, [](const Item& a, const Item& b) {
    return a.start < b.start || (a.start == b.start && a.order < b.order);
  });
  items_.insert(pos, std::move(item));
}

bool SequenceCore::append(const std::shared_ptr<TweenCore>& t) {
  if (!t || !accepts(t)) return false;
  // Remembered for join. Appending 2 s and then 1 s gives starts 0 and 2; joining 4 s also starts
  // at 2 and stretches the duration from 3 to 6. Intervals and callbacks leave this mark alone.
  lastAppendStart_ = duration;
  place(duration, t, nullptr);
  return true;
}

bool SequenceCore::join(const std::shared_ptr<TweenCore>& t) {
  if (!t || !accepts(t)) return false;
  place(lastAppendStart_, t, nullptr);
  return true;
}

bool SequenceCore::insert(double at, const std::shared_ptr<TweenCore>& t) {
  if (!t || !accepts(t)) return false;
  place(at, t, nullptr);
  return true;
}

void SequenceCore::shift(double by) {
  for (auto& i : items_) i.start += by;
  lastAppendStart_ += by;
  duration += by;
}

bool SequenceCore::prepend(const std::shared_ptr<TweenCore>& t) {
  if (!t || !accepts(t)) return false;
  // Room is made first, so the items already there begin after the new one. A tween of zero length
  // shifts nothing and would sort behind others at 0, hence the partition below.
  shift(t->delay + t->fullDuration());
  place(0, t, nullptr);
  // Keep the new item first among those starting at 0.
  std::stable_partition(items_.begin(), items_.end(), [&](const Item& i) { return i.tween == t; });
  return true;
}

bool SequenceCore::appendInterval(double seconds) {
  if (!accepts(nullptr)) return false;
  duration += std::max(0.0, seconds);
  return true;
}

bool SequenceCore::prependInterval(double seconds) {
  if (!accepts(nullptr)) return false;
  shift(std::max(0.0, seconds));
  return true;
}

bool SequenceCore::appendCallback(std::function<void()> fn) {
  if (!fn || !accepts(nullptr)) return false;
  place(duration, nullptr, std::move(fn));
  return true;
}

bool SequenceCore::insertCallback(double at, std::function<void()> fn) {
  if (!fn || !accepts(nullptr)) return false;
  place(at, nullptr, std::move(fn));
  return true;
}

bool SequenceCore::involves(const GameObject* go, bool includeChildren) const {
  if (TweenCore::involves(go, includeChildren)) return true;
  for (auto& i : items_)
    if (i.tween && i.tween->involves(go, includeChildren)) return true;
  return false;
}

double SequenceCore::eased(double x) const {
  if (ease == Ease::Linear || duration <= 0) return x;
  return duration * Easing::evaluate(ease, static_cast<float>(x / duration), overshoot);
}

// Goes backwards through the items so that, where several tweens drive the same value, the
// earliest one writes its start value last. Tweens not yet started are skipped, because moving
// them would make them read their start values.
void SequenceCore::rewindAll() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->tween && it->tween->started() && it->tween->targetAlive()) it->tween->moveTo(0, false);
}

void SequenceCore::sweep(double x0, double x1, bool inclusiveStart, bool fire) {
  const double lo = std::min(x0, x1), hi = std::max(x0, x1);
  auto visit = [&](Item& item) {
    if (item.callback) {
      double t = item.start;
      // Forwards, the start of the step is excluded unless inclusiveStart is set; backwards, it is
      // always excluded. A callback at the turning point of a yoyo therefore fires once, not on
      // both sides.
      bool hit = x1 >= x0 ? ((t > x0 + kSlack || (inclusiveStart && t >= x0 - kSlack)) && t <= x1 + kSlack)
                          : (t < x0 - kSlack && t >= x1 - kSlack);
      if (hit && fire) {
        auto cb = item.callback;
        cb();
      }
      return;
    }
    TweenCore& t = *item.tween;
    if (!t.active() || !t.targetAlive()) return;
    if (item.start > hi + kSlack || item.end() < lo - kSlack) return;
    // The tween clamps this time itself, so one that ended within the step still gets its last
    // value: start 1, length 1 and a step to 2.4 asks for 1.4 and lands on 1.
    t.seekNested(x1 - item.start, fire);
  };
  if (x1 >= x0) {
    for (size_t i = 0; i < items_.size() && active(); ++i) visit(items_[i]);
  } else {
    // Backwards, later items go first, so earlier ones have the last word on a shared value. Both
    // loops stop as soon as a callback kills the sequence.
    for (size_t i = items_.size(); i-- > 0 && active();) visit(items_[i]);
  }
}

void SequenceCore::render(double from, double to, bool fire) {
  if (to < from) {  // only a rewind or restart goes back in time
    rewindAll();
    rendered_ = false;
    return;
  }
  // A rewind clears the flag, so the next forward step counts as first again and includes
  // callbacks placed at 0.
  bool first = !rendered_;
  rendered_ = true;
  LoopPos a = first ? LoopPos{0, 0} : locate(from);
  LoopPos b = locate(to);
  // A jump from loop 0 to loop 10 continues from the start of loop 8; callbacks in the part left
  // out do not fire.
  if (b.loop - a.loop > kMaxLoopsPerFrame) a = {b.loop - kMaxLoopsPerFrame, 0};
  for (int j = a.loop; j <= b.loop && active(); ++j) {
    // With duration 3, a step from 2.5 to 3.5 sweeps 2.5 to 3 in loop 0 and then 0 to 0.5 in loop
    // 1 after a rewind. As a yoyo, loop 1 sweeps 3 to 2.5 and needs no rewind.
    bool newLoop = first || j != a.loop;
    double s = j == a.loop ? a.local : 0;
    double e = j == b.loop ? b.local : duration;
    bool mirrored = loopType == LoopType::Yoyo && j % 2 == 1;
    if (newLoop && j > 0 && loopType != LoopType::Yoyo) rewindAll();
    double x0 = eased(mirrored ? duration - s : s);
    double x1 = eased(mirrored ? duration - e : e);
    bool inclusive = newLoop && (loopType != LoopType::Yoyo || j == 0);
    sweep(x0, x1, inclusive, fire);
  }
}

void SequenceCore::onKilled() {
  for (auto& i : items_)
    if (i.tween) i.tween->kill(false);
}

}  // namespace engine
