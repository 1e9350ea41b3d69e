/*
 * Runs objects and components through awake, enable, start, frame calls and destruction. Objects
 * own their components, while components_ is a flat list of raw pointers that the frame loops
 * walk. A new component is registered, then activated at once or when the open batch closes; its
 * first start waits for runStarts. destroy marks and queues, and runDestroys later hands the queue
 * to destroyImmediate, which runs the hooks, blanks the list entries and then frees. Blanked
 * entries stay as null holes, so indices hold until runDestroys packs the list.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
World* gWorld = nullptr;

// Marked for the end of the frame, itself or through a parent; finds must not hand it out.
bool doomed(const GameObject* g) {
  for (; g; g = g->parent())
    if (g->isPendingDestroy()) return true;
  return false;
}
}  // namespace

// Worlds nest like a stack: the newest is current and its destructor restores the one before, so
// they must be destroyed in reverse order of creation.
World::World() : previous_(gWorld) { gWorld = this; }

World::~World() {
  // Runs while gWorld still points here, so that hooks calling World::current() reach this world.
  clear();
  gWorld = previous_;
}

// Dereferences without a check, so a World must exist; code that may run without one uses
// currentOrNull.
World& World::current() { return *gWorld; }
World* World::currentOrNull() { return gWorld; }

GameObject* World::adoptRoot(std::unique_ptr<GameObject> go) {
  GameObject* raw = go.get();
  roots_.push_back(std::move(go));
  return raw;
}

void World::registerComponent(Component* c) {
  // The stored index lets eraseComponent find the entry without a search.
  c->worldIndex_ = components_.size();
  components_.push_back(c);
  if (batchDepth_ > 0) {
    batchQueue_.emplace_back(c);
    return;
  }
  if (c->gameObject()->activeInHierarchy()) activate(c);
}

// Runs awake once in a component's life and onEnable once per enabling. Each flag is set before
// its hook, so a hook that leads back here does not run twice.
void World::activate(Component* c) {
  if (c->pendingDestroy_ || c->torndown_) return;
  if (batchDepth_ > 0) {
    // Hooks of a template's objects wait until the whole tree is built.
    batchQueue_.emplace_back(c);
    return;
  }
  Ref<Component> alive(c);
  if (!c->awakened_) {
    c->awakened_ = true;
    c->awake();
    // awake may have destroyed the component or switched its object off, so both are checked
    // before c is used again.
    if (!alive || !c->gameObject()->activeInHierarchy()) return;
  }
  if (c->enabled_ && !c->enableCalled_) {
    c->enableCalled_ = true;
    c->onEnable();
    // A component that takes no frame calls is not queued, so it gets no start and forEachLive
    // passes it over.
    if (alive && !c->started_ && c->receivesFrameCalls()) startQueue_.push_back(alive);
  }
}

void World::deactivate(Component* c) {
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->onDisable();
  }
  // An object's routines end with its activity.
  c->stopAllRoutines();
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
  // With two batches open, the first close only lowers the depth from 2 to 1; the second runs the
  // queue. A close without an open batch does nothing.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  // Moved out first, because a hook may open a batch of its own and refill batchQueue_ during the
  // loop.
  auto queue = std::move(batchQueue_);
  batchQueue_.clear();
  for (auto& r : queue)
    if (Component* c = r.get())
      if (c->gameObject()->activeInHierarchy()) activate(c);
}

void World::destroy(GameObject* go, float delay) {
  if (!go || go->pendingDestroy_) return;
  if (delay > 0) {
    // The object is not marked yet, so until its time comes it stays active and find still returns
    // it.
    delayed_.push_back({Ref<GameObject>(go), {}, Time::timeAsDouble() + delay});
    return;
  }
  go->pendingDestroy_ = true;
  destroyObjects_.emplace_back(go);
}

void World::destroy(Component* c, float delay) {
  if (!c || c->pendingDestroy_) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::error("a transform cannot be destroyed; destroy its object instead");
    return;
  }
  if (delay > 0) {
    delayed_.push_back({{}, Ref<Component>(c), Time::timeAsDouble() + delay});
    return;
  }
  c->pendingDestroy_ = true;
  destroyComponents_.emplace_back(c);
}

// Hooks run in the order onDisable, onDestroy, each only if its counterpart ran before. torndown_
// is set ahead of onDestroy, so a nested teardown of the same component returns at once.
void World::teardown(Component* c) {
  if (c->torndown_) return;
  c->pendingDestroy_ = true;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->onDisable();
  }
  c->stopAllRoutines();
  c->torndown_ = true;
  if (c->awakened_) c->onDestroy();
  c->stopAllRoutines();  // onDestroy may not start new ones, but be sure
}

// Runs the hooks of the object's own components, then those of its children, and frees nothing
// itself.
void World::teardown(GameObject* go) {
  if (go->torndown_) return;
  go->torndown_ = true;
  go->pendingDestroy_ = true;
  // A hook may remove an earlier entry and shift the rest past the index; sweep until none is left.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (Component* c = go->components_[i].get(); !c->torndown_) {
        teardown(c);
        again = true;
      }
  }
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < go->children_.size(); ++i)
      if (GameObject* ch = go->children_[i].get(); !ch->torndown_) {
        teardown(ch);
        again = true;
      }
  }
}

void World::eraseComponent(Component* c) {
  // The slot must still hold this component; a second call fails the test, so a hole is not
  // counted twice.
  if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c) {
    components_[c->worldIndex_] = nullptr;
    ++nullComponents_;
  }
  c->worldIndex_ = SIZE_MAX;
}

void World::eraseObject(GameObject* go) {
  for (auto& c : go->components_) eraseComponent(c.get());
  for (auto& ch : go->children_) eraseObject(ch.get());
}

void World::destroyImmediate(GameObject* go) {
  if (!go) return;
  teardown(go);
  // Must come before the memory is freed, or components_ would keep dangling pointers for the
  // whole subtree.
  eraseObject(go);
  auto& from = go->parent_ ? go->parent_->children_ : roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == go; });
  if (it != from.end()) {
    // Taken out of the vector before its destructor runs, so the list no longer holds the object
    // while it dies.
    std::unique_ptr<GameObject> dying = std::move(*it);
    from.erase(it);
  }
}

void World::destroyImmediate(Component* c) {
  if (!c || dynamic_cast<Transform*>(c)) return;
  GameObject* go = c->gameObject();
  teardown(c);
  eraseComponent(c);
  auto it = std::find_if(go->components_.begin(), go->components_.end(), [&](auto& p) { return p.get() == c; });
  if (it != go->components_.end()) {
    std::unique_ptr<Component> dying = std::move(*it);
    go->components_.erase(it);
  }
}

void World::dontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  while (go->parent_) go = go->parent_;
  // Set on the root because destroyScene compares the scene ids of roots alone.
  go->sceneId_ = kPersistentScene;
}

void World::destroyScene(int sceneId) {
  // destroy without a delay only marks and queues, so roots_ does not change under this loop.
  for (auto& r : roots_)
    if (r->sceneId_ == sceneId) destroy(r.get());
}

GameObject* World::find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  // A bare name matches any active object; a path starts at a root.
  if (slash == std::string_view::npos) {
    for (auto& r : roots_) {
      if (!r->activeInHierarchy_ || r->pendingDestroy_) continue;
      if (r->name_ == first) return r.get();
    }
    // Objects below the roots are reached through their Transform entries; null holes fail the
    // cast and are skipped.
    for (auto* c : components_) {
      auto* t = dynamic_cast<Transform*>(c);
      if (t && c->gameObject()->activeInHierarchy() && c->gameObject()->name() == first && !doomed(c->gameObject()))
        return c->gameObject();
    }
    return nullptr;
  }
  // For "A/B/C", first is "A" and rest is "B/C". If one root named "A" has no usable match, the
  // next root of that name is tried.
  for (auto& r : roots_) {
    if (r->name_ != first || !r->activeInHierarchy_ || r->pendingDestroy_) continue;
    GameObject* g = r->find(rest);
    if (g && g->activeInHierarchy() && !doomed(g)) return g;
  }
  return nullptr;
}

void World::runStarts() {
  // A start hook that enables another component fills the fresh queue, which waits for the next
  // call.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto& r : queue) {
    Component* c = r.get();
    // The component may have been disabled, destroyed or queued twice since; a dropped one is
    // queued again when activate next enables it.
    if (!c || c->started_ || !c->isActiveAndEnabled() || c->pendingDestroy_) continue;
    c->started_ = true;
    c->start();
  }
}

template <class F>
void World::forEachLive(F&& f) {
  // The count is fixed up front, so components added by a hook wait for the next pass. Indexing
  // survives the vector growing, which iterators would not.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->enableCalled_ && !c->torndown_) f(c);
  }
}

void World::runUpdates() {
  forEachLive([](Component* c) { c->update(); });
}

void World::runLateUpdates() {
  forEachLive([](Component* c) { c->lateUpdate(); });
}

void World::broadcastPause(bool paused) {
  size_t n = components_.size();
  // Unlike forEachLive, this also reaches enabled components that have not started.
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->enableCalled_ && !c->torndown_) c->onApplicationPause(paused);
}

void World::broadcastFocus(bool focused) {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->enableCalled_ && !c->torndown_) c->onApplicationFocus(focused);
}

void World::broadcastQuit() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->enableCalled_ && !c->torndown_) c->onApplicationQuit();
}

void World::runDestroys() {
  double now = Time::timeAsDouble();
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].at <= now + 1e-6) {
      Delayed d = delayed_[i];
      // The next entry slides into slot i, so i stays put.
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      if (d.object) destroy(d.object.get());
      if (d.component) destroy(d.component.get());
    } else {
      ++i;
    }
  }
  // onDestroy hooks may destroy more; those go in this same frame.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& r : comps)
      if (Component* c = r.get()) destroyImmediate(c);
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& r : objs)
      if (GameObject* g = r.get()) destroyImmediate(g);
  }
  // Packs when holes exceed 64 and a quarter of the list: 65 holes in 200 entries give 260 > 200
  // and pack, in 300 they do not. Every worldIndex_ must then be rewritten.
  if (nullComponents_ > 64 && nullComponents_ * 4 > components_.size()) {
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->worldIndex_ = i;
    nullComponents_ = 0;
  }
}

void World::clear() {
  // Roots in reverse so later objects go first.
  while (!roots_.empty()) destroyImmediate(roots_.back().get());
  startQueue_.clear();
  destroyObjects_.clear();
  destroyComponents_.clear();
  delayed_.clear();
  components_.clear();
  nullComponents_ = 0;
}

size_t World::componentCount() const { return components_.size() - nullComponents_; }

}  // namespace engine
