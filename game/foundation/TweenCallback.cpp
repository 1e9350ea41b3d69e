/*
 * Searches and erases finish entries by shared pointer: two entries holding equal functions still
 * count as different.
 */
#include "game/foundation/TweenCallback.h"

#include <algorithm>

namespace game {

bool TweenCallbackList::contains(const TweenCallbackRef& e) const {
  return std::find(entries.begin(), entries.end(), e) != entries.end();
}

void TweenCallbackList::remove(const TweenCallbackRef& e) { std::erase(entries, e); }

}  // namespace game
