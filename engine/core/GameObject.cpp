/*
 * Builds and rearranges the tree of game objects and spreads active state through it. Each object
 * is owned by its parent's children_ or, for a root, by the World, and components are owned by
 * their object; the pointers handed out are plain borrowed ones. activeInHierarchy_ caches the
 * combined flags of an object and its ancestors, and refreshActive keeps it current while telling
 * the World which components to activate or deactivate.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children go first so their handles die before ours.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
  World& world = World::current();
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* go = owned.get();
  // The object is linked into the tree and its active flag settled before the transform is
  // attached, because attach registers with the World at once.
  if (parent) {
    go->parent_ = parent;
    go->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(owned));
  } else {
    go->sceneId_ = world.creationScene();
    go->activeInHierarchy_ = true;
    world.adoptRoot(std::move(owned));
  }
  go->transform_ = static_cast<Transform*>(go->attach(std::make_unique<Transform>()));
  return go;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The back pointer must be set before registration, which may already need the owner.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  World::current().registerComponent(raw);
  return raw;
}

void GameObject::replaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = transform_;
  t->copyFrom(*old);
  Transform* raw = t.get();
  raw->gameObject_ = this;
  // The new transform takes over the old one's slot, so component order is unchanged. The old one
  // leaves the World's records first, since the assignment below destroys it.
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == old; });
  World& world = World::current();
  world.eraseComponent(old);
  *it = std::move(t);
  transform_ = raw;
  // Children cached their world placement through the old transform; a fresh one starts dirty
  // without telling them, so later moves would never reach them.
  raw->dirty_ = false;
  raw->markDirty();
  world.registerComponent(raw);
}

// Under an inactive parent only activeSelf_ changes: refreshActive computes false again and
// returns before any hook runs.
void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& world = World::current();
  // Hooks may add components or children; walk by index and re-check. One that removes this or an
  // earlier entry shifts the rest under the index: the calls are idempotent, so start over.
  for (size_t i = 0; i < components_.size();) {
    // A hook has switched the object back; the nested call has done its own walk, so this one is
    // out of date.
    if (activeInHierarchy_ != now) return;
    Component* c = components_[i].get();
    if (now)
      world.activate(c);
    else
      world.deactivate(c);
    // With components A, B, C and i = 1, if B's hook removes A then slot 1 holds C, so the walk
    // restarts at 0. The pointer c is only compared, as it may be gone.
    i = i < components_.size() && components_[i].get() == c ? i + 1 : 0;
  }
  for (size_t i = 0; i < children_.size();) {
    if (activeInHierarchy_ != now) return;
    GameObject* ch = children_[i].get();
    ch->refreshActive(now);
    i = i < children_.size() && children_[i].get() == ch ? i + 1 : 0;
  }
}

void GameObject::moveTo(GameObject* newParent, int index) {
  World& world = World::current();
  // Read while the old parent link still stands, so an object that becomes a root keeps the scene
  // it was in.
  int scene = sceneId();
  auto& from = parent_ ? parent_->children_ : world.roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  auto& to = newParent ? newParent->children_ : world.roots_;
  // Counted after removal: moving A in A, B, C to index 2 of the same parent gives B, C, A. A
  // negative or too large index appends.
  if (index < 0 || static_cast<size_t>(index) > to.size()) index = static_cast<int>(to.size());
  parent_ = newParent;
  if (!newParent) sceneId_ = scene;
  to.insert(to.begin() + index, std::move(self));
}

// Only the root's sceneId_ counts; the field of a nested object may be out of date.
int GameObject::sceneId() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->sceneId_;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Empty parts are skipped, so "/Panel//Label" equals "Panel/Label", and an empty path gives this
// object. The first child of a name is final: a later sibling with the same name is not tried.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) {
      at = at->findChild(part);
      if (!at) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

// A match deep inside the first child wins over a direct second child of that name. Inactive
// objects are found too.
GameObject* GameObject::findDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (GameObject* g = c->findDeep(name)) return g;
  }
  return nullptr;
}

GameObject* GameObject::findByName(std::string_view nameOrPath) { return World::current().find(nameOrPath); }

}  // namespace engine
