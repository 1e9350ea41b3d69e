/*
 * Recycles copies of named templates: spawn takes an idle copy or has a factory make one, and
 * despawn switches it off and keeps it for next time. A copy is recorded in spawned_ or idle_
 * together with its template name and original local placement, and moves between the two lists
 * through handOut and putAway. Delayed returns wait in timers_ until update finds them due.
 * Poolable hooks may spawn, despawn or destroy objects in the middle of these steps, so the code
 * looks entries up again or works on snapshots around them.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/Poolable.h"
#include "engine/pool/PoolRegistry.h"

namespace engine {

namespace {

// The hand-out hook reaches the pieces that are switched on once the copy is active.
template <class Hook>
void tellActive(GameObject* go, Hook&& hook) {
  for (Component* c : go->getComponentsInChildren<Component>())
    if (auto* p = dynamic_cast<Poolable*>(c); p && c->isActiveAndEnabled()) hook(*p);
}

// The return hook reaches every piece, switched off or not: a piece that was switched off while it
// held something (a busy count, a lock) must still give it back.
template <class Hook>
void tellAll(GameObject* go, Hook&& hook) {
  for (Component* c : go->getComponentsInChildren<Component>(true))
    if (auto* p = dynamic_cast<Poolable*>(c)) hook(*p);
}

}  // namespace

ObjectPool::ObjectPool(std::string poolName) : name_(std::move(poolName)) {}

// The registry finds a pool by its current name, so the old entry is removed before name_ changes.
// Before waking, only the name is stored.
void ObjectPool::setPoolName(std::string name) {
  if (name == name_) return;
  if (registered_)
    if (PoolRegistry* r = PoolRegistry::currentOrNull()) r->remove(this);
  name_ = std::move(name);
  if (registered_) registerSelf();
}

void ObjectPool::awake() {
  if (name_.empty()) name_ = gameObject()->name();
  registerSelf();
}

void ObjectPool::registerSelf() {
  PoolRegistry* r = PoolRegistry::currentOrNull();
  registered_ = r && r->add(this);
}

void ObjectPool::onDestroy() {
  if (PoolRegistry* r = PoolRegistry::currentOrNull()) r->remove(this);
  registered_ = false;
  timers_.clear();
}

// Forgets entries whose object was destroyed, or is about to be, behind the pool's back, so
// handOut cannot recycle them.
void ObjectPool::prune() {
  auto gone = [](const auto& e) { return !e.object || e.object->isPendingDestroy(); };
  std::erase_if(spawned_, gone);
  std::erase_if(idle_, gone);
  std::erase_if(timers_, gone);
}

// The pool's own factory wins over the registry's. A factory that returns null is logged through
// Log::once, keyed by pool and template.
GameObject* ObjectPool::make(const std::string& templateName) {
  const Factory* f = &factory_;
  PoolRegistry* r = PoolRegistry::currentOrNull();
  if (!*f && r) f = &r->factory();
  if (!*f) {
    Log::error("pool '" + name_ + "': no factory to make '" + templateName + "'");
    return nullptr;
  }
  GameObject* go = (*f)(templateName, gameObject());
  if (!go) Log::once("pool-make:" + name_ + "/" + templateName, LogLevel::Error,
                     "pool '" + name_ + "': cannot make a copy of '" + templateName + "'");
  return go;
}

GameObject* ObjectPool::handOut(const std::string& templateName, GameObject* parent, const Vec3* position,
                                const Quat* rotation) {
  prune();
  Copy copy;
  auto it = std::find_if(idle_.begin(), idle_.end(), [&](const Copy& c) { return c.templateName == templateName; });
  if (it != idle_.end()) {
    copy = std::move(*it);
    idle_.erase(it);
  } else {
    GameObject* made = make(templateName);
    if (!made) return nullptr;
    Transform& t = made->transform();
    // Placement is recorded straight after creation, before handOut reparents the copy, and serves
    // as the reset value for later hand-outs.
    copy = {Ref<GameObject>(made), templateName, t.localPosition(), t.localEulerAngles(), t.localScale()};
  }
  GameObject* go = copy.object.get();
  cancelTimer(go);
  Transform& t = go->transform();
  t.setParent(&(parent ? parent : gameObject())->transform(), false);
  t.setLocalPosition(copy.position);
  t.setLocalEulerAngles(copy.euler);
  t.setLocalScale(copy.scale);
  if (position) t.setPosition(*position);
  if (rotation) t.setRotation(*rotation);
  // Listed before activation, so code run by activation or onSpawned can already despawn the copy.
  spawned_.push_back(std::move(copy));
  go->setActive(true);
  Ref<GameObject> alive(go);
  tellActive(go, [&](Poolable& p) { p.onSpawned(*this); });
  return alive.get();
}

GameObject* ObjectPool::spawn(const std::string& templateName, GameObject* parent) {
  return handOut(templateName, parent, nullptr, nullptr);
}

GameObject* ObjectPool::spawn(const std::string& templateName, Vec3 position, Quat rotation, GameObject* parent) {
  return handOut(templateName, parent, &position, &rotation);
}

void ObjectPool::putAway(Copy copy) {
  GameObject* go = copy.object.get();
  go->setActive(false);  // ends its routines
  go->transform().setParent(&transform(), false);
  idle_.push_back(std::move(copy));
}

// Returns false for a copy already idle, silently, and for one this pool never handed out, with a
// warning. The hooks run while the copy is still listed as spawned.
bool ObjectPool::despawn(GameObject* go) {
  if (!go) return false;
  auto it = std::find_if(spawned_.begin(), spawned_.end(), [&](const Copy& c) { return c.object.get() == go; });
  if (it == spawned_.end()) {
    bool idle = std::any_of(idle_.begin(), idle_.end(), [&](const Copy& c) { return c.object.get() == go; });
    if (!idle) Log::warning("pool '" + name_ + "': '" + go->name() + "' was not handed out by this pool");
    return false;
  }
  cancelTimer(go);
  Ref<GameObject> alive(go);
  tellAll(go, [&](Poolable& p) { p.onDespawned(*this); });
  // A hook may have handed it out again or destroyed it.
  it = std::find_if(spawned_.begin(), spawned_.end(), [&](const Copy& c) { return c.object.get() == go; });
  // The search is repeated because a hook can change spawned_ and invalidate the iterator.
  if (!alive || it == spawned_.end()) return false;
  Copy copy = std::move(*it);
  spawned_.erase(it);
  if (TweenManager* tw = TweenManager::currentOrNull()) tw->kill(go, true);
  putAway(std::move(copy));
  return true;
}

// A delay of zero or less returns the copy at once; otherwise true only means that the return was
// scheduled. At time 10 a delay of 2 stores 12.
bool ObjectPool::despawn(GameObject* go, float delay) {
  if (delay <= 0) return despawn(go);
  if (!isSpawned(go)) {
    if (go) Log::warning("pool '" + name_ + "': '" + go->name() + "' was not handed out by this pool");
    return false;
  }
  cancelTimer(go);
  timers_.push_back({Ref<GameObject>(go), Time::timeAsDouble() + delay});
  return true;
}

void ObjectPool::cancelTimer(const GameObject* go) {
  std::erase_if(timers_, [&](const Timer& t) { return t.object.get() == go; });
}

void ObjectPool::update() {
  if (timers_.empty()) return;
  // The small margin absorbs rounding: a timer set for 12 is already due at 11.9999995.
  double now = Time::timeAsDouble() + 1e-6;
  // despawn erases from timers_, so due objects are collected before the first is returned.
  std::vector<Ref<GameObject>> due;
  for (auto& t : timers_)
    if (t.at <= now) due.push_back(t.object);
  for (auto& r : due)
    if (GameObject* go = r.get()) despawn(go);
  prune();
}

// Works on a snapshot, so copies spawned by a hook during the loop stay out.
void ObjectPool::despawnAll() {
  std::vector<Ref<GameObject>> all;
  for (auto& c : spawned_) all.push_back(c.object);
  for (auto& r : all)
    if (GameObject* go = r.get()) despawn(go);
  prune();
}

bool ObjectPool::isSpawned(const GameObject* go) const {
  return go && std::any_of(spawned_.begin(), spawned_.end(), [&](const Copy& c) { return c.object.get() == go; });
}

// Adds count copies regardless of those already held, straight to idle_ and without hooks. The
// first failure ends the loop, so the result can be smaller than count.
int ObjectPool::preload(const std::string& templateName, int count) {
  int made = 0;
  for (int i = 0; i < count; ++i) {
    GameObject* go = make(templateName);
    if (!go) break;
    Transform& t = go->transform();
    putAway({Ref<GameObject>(go), templateName, t.localPosition(), t.localEulerAngles(), t.localScale()});
    ++made;
  }
  return made;
}

// Counts spawned and idle copies alike: with 3 out and 4 idle, a count of 10 makes 3 more, and a
// count of 7 or less makes none.
int ObjectPool::preloadUpTo(const std::string& templateName, int count) {
  prune();
  auto ofTemplate = [&](const Copy& c) { return c.templateName == templateName; };
  const int held = static_cast<int>(std::count_if(spawned_.begin(), spawned_.end(), ofTemplate) +
                                    std::count_if(idle_.begin(), idle_.end(), ofTemplate));
  return count > held ? preload(templateName, count - held) : 0;
}

// Skips destroyed objects itself, since a const method cannot prune.
size_t ObjectPool::spawnedCount() const {
  return static_cast<size_t>(std::count_if(spawned_.begin(), spawned_.end(), [](const Copy& c) {
    return c.object && !c.object->isPendingDestroy();
  }));
}

size_t ObjectPool::despawnedCount() const {
  return static_cast<size_t>(std::count_if(idle_.begin(), idle_.end(), [](const Copy& c) {
    return c.object && !c.object->isPendingDestroy();
  }));
}

std::vector<GameObject*> ObjectPool::spawned() const {
  std::vector<GameObject*> out;
  for (auto& c : spawned_)
    if (GameObject* go = c.object.get(); go && !go->isPendingDestroy()) out.push_back(go);
  return out;
}

std::string ObjectPool::templateOf(const GameObject* go) const {
  for (auto* list : {&spawned_, &idle_})
    for (auto& c : *list)
      if (c.object.get() == go) return c.templateName;
  return {};
}

}  // namespace engine
