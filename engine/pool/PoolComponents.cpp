/*
 * Exposes ObjectPool to ComponentRegistry; poolName goes through setPoolName, so a registered pool
 * changes its registry entry too.
 */
#include "engine/pool/PoolComponents.h"

#include "engine/pool/ObjectPool.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void registerPoolComponents() {
  ComponentRegistry::type<ObjectPool>("ObjectPool")
      .field("poolName", &ObjectPool::setPoolName)
      .method("despawnAll", &ObjectPool::despawnAll);
}

}  // namespace engine
