/*
 * Plays the creation effect on a newly made special candy and holds the candy still meanwhile.
 * ShowCreateEffect attaches the effect and starts WaitCreateEffect, which frees the candy first
 * and removes the effect later. Both the timed end and an early despawn go through
 * GiveBackCreateEffect.
 */
#include "game/board/SpecialCandy.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "game/board/BoardPools.h"
#include "game/foundation/Utils.h"

namespace game {

void SpecialCandy::ShowCreateEffect() {
  Chip::ShowCreateEffect();
  // Returns an effect left from an earlier call before createEffect_ is overwritten.
  GiveBackCreateEffect();
  engine::GameObject* effect = SpawnCreateEffect();
  createEffect_ = effect;
  if (effect) {
    effect->transform().setPosition(transform().position());
    effect->transform().setParent(&transform(), true);
    effect->transform().setLocalScale({1, 1, 1});
    if (ShowsCreateEffectSprites()) Utils::EnableAllSpriteRenderer(effect);
  }
  canMove = false;
  startRoutine(WaitCreateEffect());
}

engine::Routine SpecialCandy::WaitCreateEffect() {
  const CreateTiming timing = CreateEffectTiming();
  // With untilMove 0.3 and thenHold 0.5, the candy may move after 0.3 s and the effect goes after
  // 0.8 s.
  if (timing.untilMove > 0) co_await engine::seconds(timing.untilMove);
  canMove = true;
  co_await engine::seconds(timing.thenHold);
  GiveBackCreateEffect();
  // A candy whose crush has begun meanwhile stays hidden.
  if (!destroing) Utils::EnableAllSpriteRenderer(gameObject());
}

void SpecialCandy::GiveBackCreateEffect() {
  engine::GameObject* effect = createEffect_.get();
  // Cleared first, so a second call finds nothing to return.
  createEffect_.reset();
  if (!effect) return;
  if (engine::ObjectPool* pool = BoardPools::Get(BoardPools::kBlocks)) {
    effect->transform().setParent(&pool->transform(), true);
    BoardPools::Despawn(BoardPools::kBlocks, effect);
  }
}

void SpecialCandy::onDespawned(engine::ObjectPool& pool) {
  GiveBackCreateEffect();
  Chip::onDespawned(pool);
}

}  // namespace game
