#pragma once
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolRegistry.h"

namespace game {

// The game's three named pools on the engine's pool registry.
class PoolManager {
 public:
  static constexpr const char* kGamePlaying = "GamePlaying";
  static constexpr const char* kBlocks = "Blocks";
  static constexpr const char* kGameEffect = "GameEffect";

  // Asking for a pool that is not registered gives null (logged by the registry).
  static engine::ObjectPool* PoolGamePlaying() { return engine::PoolRegistry::current().get(kGamePlaying); }
  static engine::ObjectPool* PoolGameBlocks() { return engine::PoolRegistry::current().get(kBlocks); }
  static engine::ObjectPool* PoolGameEffect() { return engine::PoolRegistry::current().get(kGameEffect); }
  static bool IsEnablePoolGameBlocks() { return engine::PoolRegistry::current().contains(kBlocks); }
  static bool IsEnablePoolGameEffect() { return engine::PoolRegistry::current().contains(kGameEffect); }
};

}  // namespace game
