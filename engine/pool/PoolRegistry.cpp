/*
 * Maps names to live pools, so a pool can be found without a reference to its object. Pools enter
 * through add and leave through remove; entries hold a Ref that reads as null once the pool is
 * gone, and lookups treat such an entry as missing. The newest registry is the current one and
 * hands back to previous_ when destroyed, so nested registries must end in reverse order.
 */
#include "engine/pool/PoolRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
PoolRegistry* gPools = nullptr;
}

PoolRegistry::PoolRegistry() : previous_(gPools) { gPools = this; }

PoolRegistry::~PoolRegistry() { gPools = previous_; }

PoolRegistry& PoolRegistry::current() { return *gPools; }
PoolRegistry* PoolRegistry::currentOrNull() { return gPools; }

ObjectPool* PoolRegistry::create(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::create(name, parent);
  return go->addComponent<ObjectPool>(name);
}

bool PoolRegistry::add(ObjectPool* pool) {
  if (!pool) return false;
  auto it = pools_.find(pool->poolName());
  // An entry whose pool is gone does not block the name; it is overwritten.
  if (it != pools_.end() && it->second && it->second.get() != pool) {
    Log::error("pool '" + pool->poolName() + "' is registered already; the new one stays unregistered");
    return false;
  }
  pools_[pool->poolName()] = Ref<ObjectPool>(pool);
  return true;
}

bool PoolRegistry::remove(const std::string& name) { return pools_.erase(name) > 0; }

void PoolRegistry::remove(ObjectPool* pool) {
  auto it = pools_.find(pool->poolName());
  // Leaves the entry alone when another live pool holds the name.
  if (it != pools_.end() && (it->second.get() == pool || !it->second)) pools_.erase(it);
}

ObjectPool* PoolRegistry::get(const std::string& name) const {
  auto it = pools_.find(name);
  ObjectPool* p = it == pools_.end() ? nullptr : it->second.get();
  if (!p) Log::error("no pool is registered under '" + name + "'");
  return p;
}

bool PoolRegistry::contains(const std::string& name) const {
  auto it = pools_.find(name);
  return it != pools_.end() && it->second;
}

std::vector<std::string> PoolRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, p] : pools_)
    if (p) out.push_back(n);
  return out;
}

}  // namespace engine
