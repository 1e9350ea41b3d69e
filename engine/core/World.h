#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

// Scene id of objects kept across scene changes.
constexpr int kPersistentScene = -1;

// Owns every game object and runs their lifecycle in the frame phases.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();

  void destroy(GameObject* go, float delay = 0);
  void destroy(Component* c, float delay = 0);
  void destroyImmediate(GameObject* go);
  void destroyImmediate(Component* c);
  // Keeps a root object (or the root above it) across scene changes.
  void dontDestroyOnLoad(GameObject* go);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* find(std::string_view nameOrPath) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

  // Components added while a batch is open get awake/onEnable when it closes,
  // so a template's whole tree exists before any of its hooks run.
  void beginBatch();
  void endBatch();

  // Scene that new root objects join.
  int creationScene() const { return creationScene_; }
  void setCreationScene(int id) { creationScene_ = id; }
  void destroyScene(int sceneId);

  RoutineScheduler& routines() { return scheduler_; }

  // Frame phases.
  void runStarts();
  void runUpdates();
  void runLateUpdates();
  void runDestroys();
  void broadcastPause(bool paused);
  void broadcastFocus(bool focused);
  void broadcastQuit();

  // Destroys every object now (shutdown).
  void clear();
  size_t componentCount() const;

 private:
  friend class GameObject;
  friend class Component;
  struct Delayed {
    Ref<GameObject> object;
    Ref<Component> component;
    double at;
  };
  GameObject* adoptRoot(std::unique_ptr<GameObject> go);
  void registerComponent(Component* c);
  void activate(Component* c);
  void deactivate(Component* c);
  void teardown(GameObject* go);
  void teardown(Component* c);
  void eraseObject(GameObject* go);
  void eraseComponent(Component* c);
  template <class F>
  void forEachLive(F&& f);

  RoutineScheduler scheduler_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;
  size_t nullComponents_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Delayed> delayed_;
  int batchDepth_ = 0;
  std::vector<Ref<Component>> batchQueue_;
  int creationScene_ = 0;
  World* previous_ = nullptr;
};

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
  for (auto* c : components_)
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->gameObject()->activeInHierarchy()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (auto* c : components_)
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->gameObject()->activeInHierarchy()) out.push_back(t);
  return out;
}

// Shorthands game code uses.
inline void destroy(GameObject* go, float delay = 0) { World::current().destroy(go, delay); }
inline void destroy(Component* c, float delay = 0) { World::current().destroy(c, delay); }
inline void destroyImmediate(GameObject* go) { World::current().destroyImmediate(go); }
inline void dontDestroyOnLoad(GameObject* go) { World::current().dontDestroyOnLoad(go); }

}  // namespace engine
