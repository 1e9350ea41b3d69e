#pragma once
#include <functional>

#include "engine/anim/SequenceCore.h"
#include "engine/anim/Tween.h"

namespace engine {

// Handle to a sequence: tweens placed on one timeline, then played, looped, eased and killed as one.
// Items are added before the sequence starts (it starts in the next tween step).
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<SequenceCore> core) : Tween(std::weak_ptr<TweenCore>(core.lock())), seq_(core) {}

  // After the end of the timeline.
  Sequence& append(const Tween& t);
  // At the start of the last appended tween.
  Sequence& join(const Tween& t);
  Sequence& insert(float at, const Tween& t);
  // At the start, pushing everything back by its length.
  Sequence& prepend(const Tween& t);
  Sequence& appendInterval(float seconds);
  Sequence& prependInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float at, std::function<void()> fn);

 private:
  template <class F>
  Sequence& edit(F&& f) {
    if (auto s = seq_.lock(); s && s->active()) f(*s);
    return *this;
  }
  std::weak_ptr<SequenceCore> seq_;
};

}  // namespace engine
