/*
 * Hands an outline effect to the wired-in callback, or destroys it while none is set; null is
 * ignored.
 */
#include "game/gamedata/GamePlayingPool.h"

#include "engine/core/World.h"

namespace game {

std::function<void(engine::GameObject*)> GamePlayingPool::despawn;

void GamePlayingPool::Despawn(engine::GameObject* effect) {
  if (!effect) return;
  if (despawn) despawn(effect);
  else engine::destroy(effect);
}

}  // namespace game
