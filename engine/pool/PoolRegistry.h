#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/pool/ObjectPool.h"

namespace engine {

// The named pools of the running game ("Blocks", "GameEffect", "GamePlaying").
class PoolRegistry {
 public:
  PoolRegistry();
  ~PoolRegistry();
  PoolRegistry(const PoolRegistry&) = delete;
  PoolRegistry& operator=(const PoolRegistry&) = delete;

  static PoolRegistry& current();
  static PoolRegistry* currentOrNull();

  // A new object carrying a pool of that name (under parent, or a root of the scene being built).
  ObjectPool* create(const std::string& name, GameObject* parent = nullptr);
  // Refused (logged) when another live pool has the name.
  bool add(ObjectPool* pool);
  // Unregisters; the pool's object and copies stay.
  bool remove(const std::string& name);
  void remove(ObjectPool* pool);
  // The pool, or null with an error in the log.
  ObjectPool* get(const std::string& name) const;
  bool contains(const std::string& name) const;
  std::vector<std::string> names() const;

  // How pools make copies unless they have their own factory (the engine sets the template maker).
  void setFactory(ObjectPool::Factory factory) { factory_ = std::move(factory); }
  const ObjectPool::Factory& factory() const { return factory_; }

 private:
  std::map<std::string, Ref<ObjectPool>> pools_;
  ObjectPool::Factory factory_;
  PoolRegistry* previous_ = nullptr;
};

}  // namespace engine
