#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// A named pool of template copies, on the object that keeps the copies not in use (inactive, below it).
// It registers itself under its name with the pool registry when it wakes and leaves it when destroyed.
// A recycled copy is handed out with the local placement its template gave it.
class ObjectPool : public Component {
 public:
  // Makes a new copy of a template under a parent (the pool's object).
  using Factory = std::function<GameObject*(const std::string& templateName, GameObject* parent)>;

  // An empty name takes the object's name when the pool wakes.
  explicit ObjectPool(std::string poolName = "");
  const char* typeName() const override { return "ObjectPool"; }

  const std::string& poolName() const { return name_; }
  void setPoolName(std::string name);
  // A factory of this pool only; otherwise the registry's.
  void setFactory(Factory factory) { factory_ = std::move(factory); }

  // Hands out a copy: under the pool's object, or under parent, at its template placement or at a world
  // position and rotation. Null (logged) when no copy can be made.
  GameObject* spawn(const std::string& templateName, GameObject* parent = nullptr);
  GameObject* spawn(const std::string& templateName, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  // Takes a copy back now, or after a delay of scaled time (a later despawn or spawn replaces the timer).
  bool despawn(GameObject* go);
  bool despawn(GameObject* go, float delay);
  void despawnAll();
  bool isSpawned(const GameObject* go) const;
  // Makes copies ahead of use; returns how many were made.
  int preload(const std::string& templateName, int count);
  // Makes copies until the pool holds `count` of the template (handed out or not); how many it made.
  int preloadUpTo(const std::string& templateName, int count);

  size_t spawnedCount() const;
  size_t despawnedCount() const;
  std::vector<GameObject*> spawned() const;
  // The template a copy of this pool was made from, "" for others.
  std::string templateOf(const GameObject* go) const;

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  struct Copy {
    Ref<GameObject> object;
    std::string templateName;
    Vec3 position, euler, scale;
  };
  struct Timer {
    Ref<GameObject> object;
    double at;
  };
  GameObject* make(const std::string& templateName);
  GameObject* handOut(const std::string& templateName, GameObject* parent, const Vec3* position,
                      const Quat* rotation);
  void putAway(Copy copy);
  void cancelTimer(const GameObject* go);
  void prune();
  void registerSelf();

  std::string name_;
  Factory factory_;
  std::vector<Copy> spawned_;
  std::vector<Copy> idle_;
  std::vector<Timer> timers_;
  bool registered_ = false;
};

}  // namespace engine
