#pragma once
#include "engine/core/Math.h"
#include "game/board/SpawnStringEffectType.h"
#include "game/board/SpawnStringGamePlayingType.h"

namespace engine {
class GameObject;
}

namespace game {

// The short-lived effects the blockers show: taken from their pool, placed, and given back to it
// after their time (none when `life` is 0). Null when the pool has no such effect.
class BlockerEffects {
 public:
  static engine::GameObject* Show(SpawnStringEffectType type, engine::Vec3 at, float life);
  // Parented under `parent` at a local position, unturned, at scale 1.
  static engine::GameObject* ShowUnder(SpawnStringEffectType type, engine::GameObject* parent, engine::Vec3 local,
                                       float life);
  static engine::GameObject* ShowPlaying(SpawnStringGamePlayingType type, engine::Vec3 at, float life);
  // Back to the pool "GameEffect" at once (nothing for null).
  static void Return(engine::GameObject* effect);
  // The hammer booster is selected: a slime parent and a pastry bag then ignore ordinary crushes.
  static bool HammerInUse();
};

}  // namespace game
