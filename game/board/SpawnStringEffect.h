/*
 * Turns a board event, such as a chip crush or a jam shot, into the effect object spawned for it.
 * The named wrappers hold a base number and pass it with an id to ByOffset. Kinds with several
 * variants take the id from the caller, the others pass 0. The bases are literals rather than
 * SpawnStringEffectType names, so the compiler won't notice if the two drift apart.
 */
#pragma once
#include <string>

#include "game/board/SpawnStringEffectType.h"
#include "game/foundation/DictEnumKeyGenericVal.h"

namespace engine {
class GameObject;
}

namespace game {

// Template names of the pool "GameEffect" by SpawnStringEffectType.
class SpawnStringEffect {
 public:
  // Both lookups return const references, so what they refer to has to outlive the call.
  static const DictEnumKeyGenericVal<std::string>& dicSpawnStringType();
  static const std::string& Get(SpawnStringEffectType type);
  // A copy from the pool "GameEffect"; null (logged by the pool) when there is no such template.
  static engine::GameObject* GetSpawnEffectObject(SpawnStringEffectType type);

  static engine::GameObject* GetSpawnEffectObjectSimpleChipCrush(int id) { return ByOffset(0, id); }
  static engine::GameObject* GetSpawnEffectObjectSimpleBombCrush(int id) { return ByOffset(6, id); }
  static engine::GameObject* GetSpawnEffectObjectHBombCrush(int id) { return ByOffset(12, id); }
  // Base 18 with id 2 stays below 24, the next base in use; ids 0 to 5 fit in such a group of six.
  static engine::GameObject* GetSpawnEffectObjectVBombCrush(int id) { return ByOffset(18, id); }
  static engine::GameObject* GetSpawnEffectObjectRainbowThrow() { return ByOffset(24, 0); }
  static engine::GameObject* GetSpawnEffectObjectHBombBombMixCrush() { return ByOffset(26, 0); }
  static engine::GameObject* GetSpawnEffectObjectVBombBombMixCrush() { return ByOffset(27, 0); }
  static engine::GameObject* GetSpawnEffectObjectHVBombMixCrush() { return ByOffset(28, 0); }
  static engine::GameObject* GetSpawnEffectObjectJamShoot(int id) { return ByOffset(32, id); }
  static engine::GameObject* GetSpawnEffectObjectJamSpread(int id) { return ByOffset(38, id); }
  static engine::GameObject* GetSpawnEffectObjectSmallCandyHVMixMake(int id) { return ByOffset(44, id); }
  static engine::GameObject* GetSpawnEffectObjectSmallCandyHVMixRemove(int id) { return ByOffset(50, id); }
  static engine::GameObject* GetSpawnEffectObjectSmallCandyHVMixLine(int id) { return ByOffset(56, id); }
  static engine::GameObject* GetSpawnEffectObjectSmallCandyBombMixMake(int id) { return ByOffset(62, id); }
  static engine::GameObject* GetSpawnEffectObjectSmallCandyBombMixRemove(int id) { return ByOffset(68, id); }
  static engine::GameObject* GetSpawnEffectObjectSmallCandyBombMixLine(int id) { return ByOffset(74, id); }
  // Breaks the step of six kept from 32 to 74: the next would be 80, not 82.
  static engine::GameObject* GetSpawnEffectObjectBringDownSwallow(int id) { return ByOffset(82, id); }

 private:
  // Both parameters are int, so swapped arguments would still compile.
  static engine::GameObject* ByOffset(int base, int id);
};

}  // namespace game
