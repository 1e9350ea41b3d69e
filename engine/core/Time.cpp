/*
 * Advances the shared clock once per frame, on unscaled and game time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State Time::s_;

void Time::reset() { s_ = State{}; }

void Time::beginFrame(double realDelta) {
  s_.frame += 1;
  s_.unscaledDelta = realDelta;
  s_.unscaledTime += realDelta;
  // Capped before scaling: 0.5 s at scale 2 gives 1/3 * 2, about 0.667.
  s_.delta = std::min(realDelta, s_.maxDelta) * s_.timeScale;
  s_.time += s_.delta;
}

}  // namespace engine
