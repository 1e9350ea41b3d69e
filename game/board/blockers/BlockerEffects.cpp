/*
 * Spawns blocker effects from two pools, places them and schedules their return. Show and
 * ShowPlaying share Place for world positions, while ShowUnder attaches the effect to a parent.
 * With a life of 0 no return is scheduled and the caller has to give the object back.
 */
#include "game/board/blockers/BlockerEffects.h"

#include "engine/core/GameObject.h"
#include "game/board/BoardPools.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/SpawnStringGamePlaying.h"
#include "game/level/BoosterMagicHammer.h"

namespace game {

namespace {

// The pool must be the one the object came from, since the delayed despawn is addressed to it.
engine::GameObject* Place(engine::GameObject* go, const char* pool, engine::Vec3 at, float life) {
  if (!go) return nullptr;
  go->transform().setPosition(at);
  if (life > 0) BoardPools::Despawn(pool, go, life);
  return go;
}

}  // namespace

engine::GameObject* BlockerEffects::Show(SpawnStringEffectType type, engine::Vec3 at, float life) {
  return Place(SpawnStringEffect::GetSpawnEffectObject(type), BoardPools::kGameEffect, at, life);
}

engine::GameObject* BlockerEffects::ShowUnder(SpawnStringEffectType type, engine::GameObject* parent,
                                              engine::Vec3 local, float life) {
  engine::GameObject* go = SpawnStringEffect::GetSpawnEffectObject(type);
  if (!go) return nullptr;
  // The parent is set before the local values, because those are measured relative to it.
  if (parent) go->transform().setParent(&parent->transform(), false);
  go->transform().setLocalPosition(local);
  go->transform().setLocalRotation(engine::Quat{});
  go->transform().setLocalScale({1, 1, 1});
  if (life > 0) BoardPools::Despawn(BoardPools::kGameEffect, go, life);
  return go;
}

engine::GameObject* BlockerEffects::ShowPlaying(SpawnStringGamePlayingType type, engine::Vec3 at, float life) {
  return Place(SpawnStringGamePlaying::GetSpawnObject(type), BoardPools::kGamePlaying, at, life);
}

bool BlockerEffects::HammerInUse() { return BoosterMagicHammer::isMagicHammerUsing; }

// Meant for Show and ShowUnder; objects from ShowPlaying belong to kGamePlaying instead.
void BlockerEffects::Return(engine::GameObject* effect) { BoardPools::Despawn(BoardPools::kGameEffect, effect); }

}  // namespace game
