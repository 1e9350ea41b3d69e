/*
 * Runs the plain candy from its pop-in to its crush, along with its chameleon variant.
 * SetPowerupChameleon attaches a pooled idle effect as a child, DoDynamic starts the colour
 * change, and the change itself is handed to the board as a new chameleon powerup on the candy's
 * cell. Because candies are pooled, onDespawned has to strip the chameleon state before the object
 * is used again.
 */
#include "game/board/SimpleChip.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

void SimpleChip::awake() {
  Chip::awake();
  subType = SimpleChipSubType::None;
  chipType = ChipType::SimpleChip;
  haveOCCToken = false;
}

void SimpleChip::onDespawned(engine::ObjectPool& pool) {
  Chip::onDespawned(pool);
  subType = SimpleChipSubType::None;
  aniType = IdleAnimationType::None;
  if (engine::GameObject* idle = ObjChameleonIdle.get()) {
    if (engine::ObjectPool* effects = BoardPools::Get(BoardPools::kGameEffect)) {
      // The idle effect leaves the candy before it is despawned; otherwise it would remain a child
      // of a candy that is itself going back to a pool.
      idle->transform().setParent(&effects->transform(), true);
      BoardPools::Despawn(BoardPools::kGameEffect, idle);
    }
  }
  // Cleared even when there is no effect pool, so the next use of this candy does not start with
  // an old effect.
  ObjChameleonIdle.reset();
}

void SimpleChip::SetPowerupChameleon() {
  subType = SimpleChipSubType::Chameleon;
  aniType = IdleAnimationType::Chameleon;
  engine::GameObject* idle = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ChameleonChipIdle);
  ObjChameleonIdle = idle;
  if (!idle) return;
  idle->transform().setParent(&transform(), false);
  idle->transform().setLocalPosition({0, 0, 0});
  idle->transform().setLocalEulerAngles({-20, 0, 0});
  idle->transform().setLocalScale({35, 35, 35});
  AnimationController* controller = AnimationController::Instance();
  // Without a registered chameleon loop the clip is stopped here and waits until PlayIdleAnimation
  // starts it.
  if (controller && !controller->IsRegistedLoopAnimation(IdleAnimationType::Chameleon))
    if (auto* clips = idle->getComponent<engine::ClipPlayer>()) clips->stop();
}

void SimpleChip::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  if (engine::GameObject* idle = ObjChameleonIdle.get())
    if (auto* clips = idle->getComponent<engine::ClipPlayer>()) clips->play();
}

void SimpleChip::DoDynamic() {
  // A candy of any other sub-type ignores the call.
  if (subType == SimpleChipSubType::Chameleon) startRoutine(ChameleonChangeRandomColor());
}

engine::Routine SimpleChip::DestroyChipFunction() {
  canMove = false;
  IsMatching(true);
  if (increaseMoveCount)
    if (GameMain* gm = GameMain::main.get()) gm->IncreaseMoveCount(5);
  if (isBouncePlaying) StopBounceEffect();
  Utils::DisableAllSpriteRenderer(gameObject());
  // The crush effect is placed at the candy's position and has its own one-second life, so it can
  // outlast the candy.
  if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObjectSimpleChipCrush(id)) {
    fx->transform().setPosition(transform().position());
    BoardPools::Despawn(BoardPools::kGameEffect, fx, 1);
  }
  // The candy is already invisible but keeps its cell for this delay; ParentRemove frees the cell
  // only afterwards.
  co_await engine::seconds(GameMain::BlockDropDelayTime);
  canMove = false;
  ParentRemove();
  IsMatching(false);
  // When the pool does not take the candy back, it is switched off instead.
  if (!BoardPools::Despawn(BoardPools::kBlocks, gameObject())) gameObject()->setActive(false);
}

engine::Routine SimpleChip::ChameleonChangeRandomColor() {
  if (GameMain* gm = GameMain::main.get()) gm->chameleonColorChanged += 1;
  if (engine::GameObject* fx = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ChameleonChipAction)) {
    fx->transform().setPosition(transform().position() + engine::Vec3{0, -22, 0});
    fx->transform().setRotation(engine::Quat::euler({0, 180, 0}));
    BoardPools::Despawn(BoardPools::kGameEffect, fx, chameleonChangeDelay);
  }
  SoundSFX::PlayCap(SFXIndex::ChameleonChangeColor);
  // The change comes 0.4 seconds before the action effect is returned: with the default delay of
  // 1, at 0.6 seconds, while the effect still covers the candy.
  co_await engine::seconds(chameleonChangeDelay - 0.4f);
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData) co_return;
  const int colour = bm->boardData->GetRandomChipExceptOneColor(id);
  // The holder is read after the wait, so the powerup goes to the cell the candy is in now; a
  // candy without a cell changes nothing.
  SlotForChip* holder = parentSlot.get();
  if (holder && holder->slot) bm->AddPowerup(holder->slot->x, holder->slot->y, Powerup::Chameleon, colour);
}

void SimpleChip::ShowCreateEffect() {
  Chip::ShowCreateEffect();
  Utils::EnableAllSpriteRenderer(gameObject());
  transform().setLocalScale({0, 0, 0});
  // OutBack overshoots baseScale slightly before settling, which gives the pop.
  engine::Tweens::scale(transform(), baseScale, 0.25f).setEase(engine::Ease::OutBack);
}

}  // namespace game
