/*
 * Declares the scene tree node and holds the templates that add and look up components by C++
 * type. Lookups go through dynamic_cast, so a base class finds its derived components too. The
 * searches through children share one depth-first walk, visit, whose callback decides whether to
 * go on. Component's own lookup templates are defined at the end because they need the complete
 * GameObject, so code that uses them must include this header.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// A named node of the scene tree: active flag, transform, ordered children and components.
class GameObject final : public Object {
 public:
  // A root object joins the scene being built or the active scene.
  static GameObject* create(const std::string& name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool isPendingDestroy() const { return pendingDestroy_; }

  // Valid once create has attached the transform. Adding a component of a Transform type destroys
  // the old one, so don't keep this reference across addComponent.
  Transform& transform() const { return *transform_; }
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // A direct child by name.
  GameObject* findChild(std::string_view name) const;
  // A descendant by a path of child names, "Panel/Button/Label".
  GameObject* find(std::string_view path) const;
  // The first descendant of that name, depth first.
  GameObject* findDeep(std::string_view name) const;
  // An active object by name or path from a root, over all loaded objects.
  static GameObject* findByName(std::string_view nameOrPath);

  template <class T, class... Args>
  T* addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  // In order of attachment, with the transform first, since create attaches it before anything
  // else can be added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  std::string tag = "Untagged";
  int layer = 0;

  int sceneId() const;

 private:
  friend class World;
  friend class Transform;
  friend class RoutineScheduler;
  explicit GameObject(std::string name);
  Component* attach(std::unique_ptr<Component> c);
  void replaceTransform(std::unique_ptr<Transform> t);
  void refreshActive(bool parentActive);
  void moveTo(GameObject* newParent, int index);
  // Depth first over components of type T; stops when f returns false.
  template <class T, class F>
  bool visit(bool includeInactive, F&& f) const;

  std::string name_;
  bool activeSelf_ = true;
  // True when this object and all its ancestors have activeSelf_ set. Cached, so whatever changes
  // a flag or a parent has to lead to refreshActive.
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool torndown_ = false;
  // Written for roots only; read it through sceneId(), which climbs to the root.
  int sceneId_ = 0;
  // Borrowed: points at an entry of components_.
  Transform* transform_ = nullptr;
  // Null for a root. Not owned, since the parent owns this object.
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  // An object has exactly one transform, so adding a Transform type swaps the present one and
  // carries its values over instead of attaching a second.
  if constexpr (std::is_base_of_v<Transform, T>) {
    auto t = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves t empty.
    T* raw = t.get();
    replaceTransform(std::move(t));
    return raw;
  } else {
    return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
}

template <class T>
T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T, class F>
bool GameObject::visit(bool includeInactive, F&& f) const {
  // True means "carry on", so an inactive branch is skipped without ending the search in its
  // siblings. Only the object's active state is tested; disabled components are still visited.
  if (!includeInactive && !activeInHierarchy_) return true;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()))
      if (!f(t)) return false;
  for (auto& ch : children_)
    if (!ch->visit<T>(includeInactive, f)) return false;
  return true;
}

// The search starts with this object's own components. With includeInactive false, an inactive
// object finds nothing, not even on itself.
template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  visit<T>(includeInactive, [&](T* t) {
    found = t;
    // Stops at the first match.
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  visit<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

// Begins at this object and climbs to the root, ignoring active state.
template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (T* t = g->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  // These three forward to the owner, so the component must already be attached; inside its
  // constructor gameObject_ is still null.
  return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
  return gameObject_->getComponentInParent<T>();
}

}  // namespace engine
