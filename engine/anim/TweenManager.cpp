/*
 * Steps the running top-level tweens once a frame and applies bulk actions to those that match an
 * object or an id. The runtime hook calls update, which advances the tweens and clears dead or
 * nested entries only after the loop. Bulk actions gather their matches as shared pointers first,
 * because the callbacks they set off may change the list. Managers nest: the newest one is current
 * and its destructor puts the previous one back, so they must be destroyed in reverse order of
 * creation.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
TweenManager* gTweens = nullptr;
}

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime), previous_(gTweens) {
  gTweens = this;
  hook_ = runtime_.addHook(Phase::Tweens, [this] { update(); });
}

TweenManager::~TweenManager() {
  runtime_.removeHook(hook_);
  // Endings are not run at shutdown: their callbacks may reach services already gone.
  tweens_.clear();
  gTweens = previous_;
}

// Needs a live manager; currentOrNull is for callers that may run without one.
TweenManager& TweenManager::current() { return *gTweens; }
TweenManager* TweenManager::currentOrNull() { return gTweens; }

void TweenManager::add(std::shared_ptr<TweenCore> tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::update() {
  const double scaled = Time::deltaTime();
  const double unscaled = Time::unscaledDeltaTime();
  // The count is fixed before the loop: with three tweens, one added by a callback lands at index
  // 3 and waits for the next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<TweenCore> t = tweens_[i];  // a callback may kill it or add others
    // A sequence moves its own tweens, so stepping a nested one here would move it twice.
    if (!t->active() || t->parent()) continue;
    if (!t->targetAlive()) {
      t->kill(false);
      continue;
    }
    t->advance(t->unscaledTime ? unscaled : scaled);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !t->active() || t->parent(); });
}

template <class F>
int TweenManager::forEachOf(const GameObject* go, bool includeChildren, F&& f) {
  if (!go) return 0;
  // Copy: killing runs callbacks that may start new tweens.
  std::vector<std::shared_ptr<TweenCore>> hit;
  for (auto& t : tweens_)
    if (t->active() && !t->parent() && t->involves(go, includeChildren)) hit.push_back(t);
  for (auto& t : hit) f(*t);
  return static_cast<int>(hit.size());
}

int TweenManager::kill(const GameObject* go, bool includeChildren, bool complete) {
  return forEachOf(go, includeChildren, [&](TweenCore& t) { t.kill(complete); });
}

int TweenManager::killById(const std::string& id, bool complete) {
  std::vector<std::shared_ptr<TweenCore>> hit;
  for (auto& t : tweens_)
    if (t->active() && !t->parent() && t->id == id) hit.push_back(t);
  for (auto& t : hit) t->kill(complete);
  return static_cast<int>(hit.size());
}

int TweenManager::killAll(bool complete) {
  // Tweens started by the callbacks are not in this copy and survive; one that an earlier callback
  // ended is skipped and not counted.
  auto all = tweens_;
  int n = 0;
  for (auto& t : all)
    if (t->active() && !t->parent()) {
      t->kill(complete);
      ++n;
    }
  return n;
}

int TweenManager::complete(const GameObject* go, bool includeChildren) {
  return forEachOf(go, includeChildren, [](TweenCore& t) { t.finish(); });
}

int TweenManager::pause(const GameObject* go, bool includeChildren) {
  return forEachOf(go, includeChildren, [](TweenCore& t) { t.pause(); });
}

int TweenManager::play(const GameObject* go, bool includeChildren) {
  return forEachOf(go, includeChildren, [](TweenCore& t) { t.play(); });
}

// Unlike count, this leaves out a tween that is complete but still active.
bool TweenManager::isTweening(const GameObject* go, bool playingOnly) const {
  if (!go) return false;
  for (auto& t : tweens_)
    if (t->active() && !t->parent() && !(t->complete()) && t->involves(go, false) && (!playingOnly || t->playing()))
      return true;
  return false;
}

size_t TweenManager::count() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) {
    return t->active() && !t->parent();
  }));
}

}  // namespace engine
