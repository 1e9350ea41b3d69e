#pragma once
#include <string>

#include "game/board/SpawnStringBlockType.h"
#include "game/foundation/DictEnumKeyGenericVal.h"

namespace engine {
class GameObject;
}

namespace game {

// Template names of the pool "Blocks" by SpawnStringBlockType.
class SpawnStringBlock {
 public:
  static const DictEnumKeyGenericVal<std::string>& dicSpawnStringType();
  // The template name, "" for a member without one.
  static const std::string& Get(SpawnStringBlockType type);
  // A copy from the pool "Blocks"; null (logged by the pool) when there is no such template.
  static engine::GameObject* GetSpawnBlockObject(SpawnStringBlockType type);

  static engine::GameObject* GetSpawnBlockObjectSimpleChip(int id) { return ByOffset(0, id); }
  static engine::GameObject* GetSpawnBlockObjectSimpleBomb(int id) { return ByOffset(6, id); }
  static engine::GameObject* GetSpawnBlockObjectHBomb(int id) { return ByOffset(12, id); }
  static engine::GameObject* GetSpawnBlockObjectVBomb(int id) { return ByOffset(18, id); }
  static engine::GameObject* GetSpawnBlockObjectPlusMoveChip(int id) { return ByOffset(46, id); }
  static engine::GameObject* GetSpawnBlockObjectBombMake(int id) { return ByOffset(52, id); }
  static engine::GameObject* GetSpawnBlockObjectHBombMake(int id) { return ByOffset(58, id); }
  static engine::GameObject* GetSpawnBlockObjectVBombMake(int id) { return ByOffset(64, id); }
  static engine::GameObject* GetSpawnBlockObjectBringDown(int blockID) { return ByOffset(27, blockID); }

 private:
  static engine::GameObject* ByOffset(int base, int id);
};

}  // namespace game
