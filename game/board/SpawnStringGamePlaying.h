#pragma once
#include <string>

#include "game/board/SpawnStringGamePlayingType.h"
#include "game/foundation/DictEnumKeyGenericVal.h"

namespace engine {
class GameObject;
}

namespace game {

// Template names of the pool "GamePlaying" by SpawnStringGamePlayingType.
class SpawnStringGamePlaying {
 public:
  static const DictEnumKeyGenericVal<std::string>& dicSpawnStringType();
  static const std::string& Get(SpawnStringGamePlayingType type);
  // A copy from the pool "GamePlaying"; null (logged by the pool) when there is no such template.
  static engine::GameObject* GetSpawnObject(SpawnStringGamePlayingType type);
};

}  // namespace game
