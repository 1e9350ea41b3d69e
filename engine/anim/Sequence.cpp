/*
 * Forwards the building calls of a sequence handle to its core through edit, which skips the call
 * when the core is gone or no longer active. The core's true or false answer is dropped, so a
 * refused item leaves the chain of calls running.
 */
#include "engine/anim/Sequence.h"

namespace engine {

Sequence& Sequence::append(const Tween& t) {
  return edit([&](SequenceCore& s) { s.append(t.core()); });
}

Sequence& Sequence::join(const Tween& t) {
  return edit([&](SequenceCore& s) { s.join(t.core()); });
}

Sequence& Sequence::insert(float at, const Tween& t) {
  return edit([&](SequenceCore& s) { s.insert(at, t.core()); });
}

Sequence& Sequence::prepend(const Tween& t) {
  return edit([&](SequenceCore& s) { s.prepend(t.core()); });
}

Sequence& Sequence::appendInterval(float seconds) {
  return edit([&](SequenceCore& s) { s.appendInterval(seconds); });
}

Sequence& Sequence::prependInterval(float seconds) {
  return edit([&](SequenceCore& s) { s.prependInterval(seconds); });
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  // The function is moved only if edit really runs the lambda, which it does at most once.
  return edit([&](SequenceCore& s) { s.appendCallback(std::move(fn)); });
}

Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
  return edit([&](SequenceCore& s) { s.insertCallback(at, std::move(fn)); });
}

}  // namespace engine
