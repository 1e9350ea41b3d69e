#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Base of everything attached to a game object: lifecycle hooks, routines, delayed calls.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool isPendingDestroy() const { return pendingDestroy_; }

  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  // Runs at once up to the routine's first wait; refused (with a log line) on an inactive object.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();
  // Delayed and repeating calls are routines of this component and die with it.
  RoutineHandle invoke(std::function<void()> fn, float delay);
  RoutineHandle invokeRepeating(std::function<void()> fn, float delay, float rate);
  void cancelInvoke();
  bool isInvoking() const;

  // Messages sent to this object by name from outside kits.
  using MessageHandler = std::function<void(const std::string&)>;
  void onMessage(const std::string& method, MessageHandler handler);
  bool receiveMessage(const std::string& method, const std::string& argument);

  // Type name used by templates and logs; registered components override it.
  virtual const char* typeName() const { return "Component"; }

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}
  // Components that never update (transforms, plain data) stay out of the frame lists.
  virtual bool receivesFrameCalls() const { return true; }

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;
  void pruneRoutines();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool pendingDestroy_ = false;
  bool torndown_ = false;
  size_t worldIndex_ = SIZE_MAX;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::map<std::string, MessageHandler> messages_;
};

}  // namespace engine
