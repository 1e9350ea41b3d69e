/*
 * Takes a goal piece from its fall to its collection. Each update runs the base chip's fall and
 * then tests whether the piece has landed in an exit slot. If it has, the CollectChip routine
 * counts it off, hides it, shows a light and a picture in its place, frees the cell after half a
 * second and throws the picture to the goal display. The piece itself goes back to its pool last.
 */
#include "game/board/BringDownChip.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringEffect.h"
#include "game/foundation/Utils.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

engine::SpriteRenderer* FirstSprite(engine::GameObject* go) {
  return go ? go->getComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

}  // namespace

void BringDownChip::awake() {
  Chip::awake();
  chipType = ChipType::BringDown;
  // This makes Chip::DestroyChip return at its first check, before a block on the cell is hit.
  destroyable = false;
  Utils::EnableAllSpriteRenderer(gameObject());
}

void BringDownChip::update() {
  // The fall runs first because it clears move on landing, and the collection test needs move to
  // be false.
  Chip::update();
  if (!ReadyForCollectionAtExit(true)) return;
  // Set before the routine starts, so the next update fails the test and the piece is not
  // collected twice. It also stops the fall.
  destroing = true;
  startRoutine(CollectChip());
}

engine::Routine BringDownChip::CollectChip() {
  if (GameMain* gm = GameMain::main.get()) {
    gm->targetBringDownRemainCount -= 1;
    gm->PrevThrowCollectItem(CollectBlockType::BringDown);
  }
  canMove = false;
  // Keeps the board's matching hold raised for the whole collection. It is lowered in onDespawned,
  // when the piece returns to the pool.
  IsMatching(true);
  Utils::DisableAllSpriteRenderer(gameObject());
  // Read while the piece still has its holder; ParentRemove below clears that link.
  const engine::Vec3 at = parentSlot ? parentSlot->transform().position() : transform().position();
  engine::Ref<engine::GameObject> light = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectLight);
  if (light) light->transform().setPosition(at);
  engine::Ref<engine::GameObject> picture =
      SpawnStringEffect::GetSpawnEffectObjectBringDownSwallow(static_cast<int>(spriteType));
  if (picture) {
    picture->transform().setPosition(at);
    picture->transform().setLocalScale(baseScale);
    engine::SpriteRenderer* own = FirstSprite(gameObject());
    if (engine::SpriteRenderer* sr = FirstSprite(picture.get())) {
      if (own) sr->setSortingLayerID(own->sortingLayerID());
      sr->setColor(engine::Color::white());
    }
  }
  co_await engine::seconds(0.5);
  canMove = true;
  BoardPools::Despawn(BoardPools::kGameEffect, light.get());
  ParentRemove();
  co_await engine::nextFrame();
  GameMain* gm = GameMain::main.get();
  float t = 0;
  if (picture) {
    engine::GameObject* trail = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectTrail);
    CPanelGameUI* display = CPanelGameUI::Instance();
    const engine::Vec3 target =
        display ? display->GetCollectObjectGameCameraPosition(CollectBlockType::BringDown) : engine::Vec3{};
    if (trail) {
      trail->transform().setParent(&picture->transform(), false);
      trail->transform().setLocalPosition({0, 0, 0});
      // The flight time also sets when the trail and the hidden piece go back to their pools.
      t = GameMain::CalculateThrowingTime(trail->transform().position(), target);
      BoardPools::Despawn(BoardPools::kGameEffect, trail, t);
      if (engine::SpriteRenderer* sr = FirstSprite(picture.get()))
        if (engine::SpriteRenderer* tr = FirstSprite(trail)) sr->setSortingLayerID(tr->sortingLayerID());
    } else {
      t = GameMain::CalculateThrowingTime(picture->transform().position(), target);
    }
  }
  // Without a picture to fly, the piece counts at once.
  if (gm) gm->ThrowCollectItem(picture.get(), CollectBlockType::BringDown, 0, BoardPools::kGameEffect);
  // Without a picture t is still 0 and the piece returns at once.
  BoardPools::Despawn(BoardPools::kBlocks, gameObject(), t);
}

}  // namespace game
