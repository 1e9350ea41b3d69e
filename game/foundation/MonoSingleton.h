#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

// Base of the scene-component managers: one live instance per class, found or made on first use.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* t = instance_.get()) return t;
    engine::World& world = engine::World::current();
    if (T* found = world.findObjectOfType<T>()) {
      instance_ = found;
      return found;
    }
    // Made on first use: a hidden object that no scene change removes.
    auto* go = engine::GameObject::create(std::string("[") + typeid(T).name() + "]");
    world.dontDestroyOnLoad(go);
    T* made = go->addComponent<T>();
    instance_ = made;
    return made;
  }
  // The instance if one is registered, without finding or making one.
  static T* InstanceOrNull() { return instance_.get(); }

 protected:
  // Overrides that do more call this first.
  void awake() override { instance_ = static_cast<T*>(this); }

 private:
  static inline engine::Ref<T> instance_;
};

// Base of plain process-wide singletons.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace game
