#include "game/board/BoardPools.h"

#include <algorithm>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolRegistry.h"
#include "engine/scene/Templates.h"
#include "game/foundation/PoolManager.h"

namespace game {

namespace {

// Pools already given the folder rule (whoever made them).
std::vector<engine::Ref<engine::ObjectPool>>& Configured() {
  static std::vector<engine::Ref<engine::ObjectPool>> pools;
  return pools;
}

engine::ObjectPool* Configure(engine::ObjectPool* pool) {
  if (!pool) return nullptr;
  auto& done = Configured();
  std::erase_if(done, [](const engine::Ref<engine::ObjectPool>& p) { return !p; });
  if (std::none_of(done.begin(), done.end(), [pool](const auto& p) { return p.get() == pool; })) {
    BoardPools::UseTemplateFolder(*pool);
    done.push_back(pool);
  }
  return pool;
}

}  // namespace

engine::ObjectPool* BoardPools::Get(const char* poolName) {
  if (!engine::PoolRegistry::currentOrNull()) return nullptr;
  const std::string name = poolName;
  if (name == PoolManager::kBlocks) return Configure(PoolManager::PoolGameBlocks());
  if (name == PoolManager::kGameEffect) return Configure(PoolManager::PoolGameEffect());
  if (name == PoolManager::kGamePlaying) return Configure(PoolManager::PoolGamePlaying());
  return engine::PoolRegistry::current().get(name);
}

engine::GameObject* BoardPools::Spawn(const char* poolName, const std::string& templateName) {
  engine::ObjectPool* pool = Get(poolName);
  return pool ? pool->spawn(templateName) : nullptr;
}

bool BoardPools::Despawn(const char* poolName, engine::GameObject* go, float delay) {
  if (!go) return false;
  auto* registry = engine::PoolRegistry::currentOrNull();
  engine::ObjectPool* pool = registry && registry->contains(poolName) ? Get(poolName) : nullptr;
  if (!pool || !pool->isSpawned(go)) return false;
  return delay > 0 ? pool->despawn(go, delay) : pool->despawn(go);
}

void BoardPools::UseTemplateFolder(engine::ObjectPool& pool) {
  pool.setFactory([folder = pool.poolName()](const std::string& name, engine::GameObject* parent) {
    return engine::Templates::instantiate(folder + "/" + name, parent);
  });
}

void BoardPools::EnsurePools(engine::GameObject* parent) {
  auto& registry = engine::PoolRegistry::current();
  for (const char* name : {kBlocks, kGameEffect, kGamePlaying}) {
    if (registry.contains(name)) continue;
    Configure(registry.create(name, parent));
  }
}

}  // namespace game
