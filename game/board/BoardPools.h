#pragma once
#include <string>

namespace engine {
class GameObject;
class ObjectPool;
}  // namespace engine

namespace game {

class MapBoardData;

// How the board reaches the game's three named pools (PoolManager). The templates of a pool live in
// the folder of its name (templates/Blocks/EffSimpleR.xml) and are asked for by their bare names; the
// first use of a pool gives it that rule, whoever made it.
class BoardPools {
 public:
  static constexpr const char* kBlocks = "Blocks";
  static constexpr const char* kGameEffect = "GameEffect";
  static constexpr const char* kGamePlaying = "GamePlaying";

  // The registered pool, or null (logged by the registry).
  static engine::ObjectPool* Get(const char* poolName);
  // A copy from the pool; null when the pool or the template is missing.
  static engine::GameObject* Spawn(const char* poolName, const std::string& templateName);
  // Gives a copy back when the pool has it out; true when it did.
  static bool Despawn(const char* poolName, engine::GameObject* go, float delay = 0);
  // Makes the three pools (with the folder rule above) unless they are registered already.
  static void EnsurePools(engine::GameObject* parent = nullptr);
  // The folder rule for a pool made elsewhere.
  static void UseTemplateFolder(engine::ObjectPool& pool);
  // Copies of the pieces and effects a board's colours need made ahead, at a level's start, so that
  // the first cascade of the level makes none (making a copy is what made its frames heavy).
  static void WarmForLevel(const MapBoardData& board);
};

}  // namespace game
