/*
 * Resolves pool names to object pools, spawns and despawns copies through them, and fills them
 * ahead of a level. Requests for the three board pools pass through Configure, which installs the
 * folder-prefixing factory and remembers the pool in one static list; any other name goes to the
 * registry as it is. EnsurePools creates the pools that are not registered, and WarmForLevel works
 * out which colours a level can show and preloads copies through Get. Without a current registry,
 * Get answers null, and spawning, despawning and preloading then do nothing.
 */
#include "game/board/BoardPools.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolRegistry.h"
#include "engine/scene/Templates.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/combos/ComboBeam.h"
#include "game/foundation/PoolManager.h"
#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/MapData.h"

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
  // Entries whose pool is gone test false and are dropped first, so the list holds live pools only
  // and a pool created later is configured afresh.
  std::erase_if(done, [](const engine::Ref<engine::ObjectPool>& p) { return !p; });
  // The factory is installed on a pool's first pass only; later lookups find the pool in the list
  // and leave it alone.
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
  // Asking contains first keeps a return to an unregistered pool from reaching the registry's
  // logged lookup failure.
  engine::ObjectPool* pool = registry && registry->contains(poolName) ? Get(poolName) : nullptr;
  if (!pool || !pool->isSpawned(go)) return false;
  // A delay of zero or less takes the immediate return.
  return delay > 0 ? pool->despawn(go, delay) : pool->despawn(go);
}

void BoardPools::UseTemplateFolder(engine::ObjectPool& pool) {
  // The folder name is captured by value, so the factory does not refer back to the pool. In the
  // pool "Blocks", the name "EffSimpleR" becomes "Blocks/EffSimpleR".
  pool.setFactory([folder = pool.poolName()](const std::string& name, engine::GameObject* parent) {
    return engine::Templates::instantiate(folder + "/" + name, parent);
  });
}

namespace {

// How many copies a level keeps of a piece of one colour, and of the colourless ones.
struct Stock {
  // Colour c of a run sits at base + c: base 12 with colour 2 is entry 14. The sum is cast to the
  // spawn enum, so these offsets must follow any renumbering of it.
  int base;  // spawn-table offset of the colour run
  int copies;
};
// For one used colour these copies add up to 30 + 6 × 3 = 48 blocks, and the effects below to 15 +
// 4 × 3 + 8 = 35.
constexpr Stock kBlockStock[] = {{0, 30}, {6, 3}, {12, 3}, {18, 3}, {52, 3}, {58, 3}, {64, 3}};
constexpr Stock kEffectStock[] = {{0, 15}, {6, 3}, {12, 3}, {18, 3}, {91, 3}, {97, 8}};

void PreloadUpTo(const char* poolName, const std::string& templateName, int copies) {
  engine::ObjectPool* pool = BoardPools::Get(poolName);
  if (pool && !templateName.empty()) pool->preloadUpTo(templateName, copies);
}

}  // namespace

void BoardPools::WarmForLevel(const MapBoardData& board) {
  std::array<bool, MapData::MaxBlockColor> used{};
  // A colour counts as used when it can drop or when a cell starts with it. Cell values outside 0
  // to MaxBlockColor - 1 are skipped below, which keeps the array index in range.
  for (int c = 0; c < MapData::MaxBlockColor; ++c) used[static_cast<size_t>(c)] = board.dropBlockProb[static_cast<size_t>(c)] > 0;
  for (int x = 0; x < MapData::MaxWidth; ++x)
    for (int y = 0; y < MapData::MaxHeight; ++y)
      if (const int c = board.chips[x][y]; c >= 0 && c < MapData::MaxBlockColor) used[static_cast<size_t>(c)] = true;
  for (int c = 0; c < MapData::MaxBlockColor; ++c) {
    if (!used[static_cast<size_t>(c)]) continue;
    for (const Stock& s : kBlockStock)
      PreloadUpTo(kBlocks, SpawnStringBlock::Get(static_cast<SpawnStringBlockType>(s.base + c)), s.copies);
    for (const Stock& s : kEffectStock)
      PreloadUpTo(kGameEffect, SpawnStringEffect::Get(static_cast<SpawnStringEffectType>(s.base + c)), s.copies);
  }
  for (SpawnStringBlockType t : {SpawnStringBlockType::RainbowBomb, SpawnStringBlockType::RainbowBombMake,
                                 SpawnStringBlockType::RainbowChipMixEffect, SpawnStringBlockType::RainbowBombUse})
    PreloadUpTo(kBlocks, SpawnStringBlock::Get(t), 2);
  PreloadUpTo(kGameEffect, SpawnStringEffect::Get(SpawnStringEffectType::RainbowThrow), 20);
  PreloadUpTo(kGameEffect, SpawnStringEffect::Get(SpawnStringEffectType::ScoreEffect), 30);
  PreloadUpTo(kGameEffect, SpawnStringEffect::Get(SpawnStringEffectType::CollectMakeRainbowBlock), 2);
  // The combinations of two specials, so the first one played makes no copies mid-move.
  for (int t = static_cast<int>(SpawnStringBlockType::SimpleSimpleMixEffect);
       t <= static_cast<int>(SpawnStringBlockType::RainbowVBombMixEffect); ++t)
    PreloadUpTo(kBlocks, SpawnStringBlock::Get(static_cast<SpawnStringBlockType>(t)), 1);
  PreloadUpTo(kBlocks, SpawnStringBlock::Get(SpawnStringBlockType::RainbowRainbowMixMake), 1);
  // Both ends of this range are included, so an enum value inserted between them is warmed too.
  for (int t = static_cast<int>(SpawnStringEffectType::BombBombMixCrush);
       t <= static_cast<int>(SpawnStringEffectType::RainbowRainbowMixRemove); ++t)
    PreloadUpTo(kGameEffect, SpawnStringEffect::Get(static_cast<SpawnStringEffectType>(t)), 1);
  PreloadUpTo(kGameEffect, ComboBeam::kTemplate, 12);
}

void BoardPools::EnsurePools(engine::GameObject* parent) {
  auto& registry = engine::PoolRegistry::current();
  for (const char* name : {kBlocks, kGameEffect, kGamePlaying}) {
    // A pool that is already registered keeps its contents; it gets the folder rule on its first
    // Get instead.
    if (registry.contains(name)) continue;
    Configure(registry.create(name, parent));
  }
}

}  // namespace game
