#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// Delivers an event to the handlers of type H on an object (or on the nearest parent that has one).
// Handlers are looked up before any runs, and one that dies on the way is skipped.
class ExecuteEvents {
 public:
  template <class H>
  static std::vector<Ref<Component>> handlers(GameObject* go) {
    std::vector<Ref<Component>> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (auto& c : go->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) out.emplace_back(c.get());
    return out;
  }

  template <class H, class F>
  static bool execute(GameObject* go, F&& f) {
    auto hs = handlers<H>(go);
    for (auto& r : hs)
      if (Component* c = r.get(); c && c->isActiveAndEnabled()) f(*dynamic_cast<H*>(c));
    return !hs.empty();
  }

  template <class H>
  static GameObject* getEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
      if (!handlers<H>(g).empty()) return g;
    return nullptr;
  }

  // The object that handled it, or null.
  template <class H, class F>
  static GameObject* executeHierarchy(GameObject* go, F&& f) {
    GameObject* target = getEventHandler<H>(go);
    if (target) execute<H>(target, f);
    return target;
  }
};

}  // namespace engine
