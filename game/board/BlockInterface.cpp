/*
 * Carries the steps blockers share, from creation to leaving the slot. Make builds the object and
 * points it at a slot, Attach links the slot back to it, and LeaveSlot undoes that link. The
 * blocker's kind is mirrored in the board data at the slot's x and y: WriteKind stores it and
 * Crush resets it to None. Hits are limited by comparing eventCountBorn with the game's event
 * counter.
 */
#include "game/board/BlockInterface.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

void BlockInterface::awake() {
  // On every board, not only the first: a kind first met on a later board has its effect ready too.
  if (CrushPoolObjectTemplate.empty()) return;
  if (engine::ObjectPool* pool = BoardPools::Get(BoardPools::kGamePlaying)) pool->preload(CrushPoolObjectTemplate, 1);
}

void BlockInterface::Crush() {
  destroying = true;
  Slot* s = slot.get();
  BoardManager* bm = BoardManager::main.get();
  // The cell must lie inside the MapData limits: an x of -1 or of MaxWidth would index outside
  // blocks, so such a slot is left alone.
  if (s && bm && bm->boardData && s->x >= 0 && s->y >= 0 && s->x < MapData::MaxWidth && s->y < MapData::MaxHeight)
    bm->boardData->blocks[s->x][s->y] = IBlockType::None;
}

engine::GameObject* BlockInterface::GetCrushPoolObject() {
  if (CrushPoolObjectTemplate.empty()) return nullptr;
  return BoardPools::Spawn(BoardPools::kGamePlaying, CrushPoolObjectTemplate);
}

void BlockInterface::DespawnCrushPoolObject(engine::GameObject* despawnObj, float despawnTime) {
  if (!despawnObj || CrushPoolObjectTemplate.empty()) return;
  BoardPools::Despawn(BoardPools::kGamePlaying, despawnObj, despawnTime > 0 ? despawnTime : 0);
}

BlockInterface* BlockInterface::Make(const std::string& templateName, const std::string& name, Slot* slot) {
  ContentAssistant* content = ContentAssistant::main.get();
  if (!slot || !content) return nullptr;
  engine::GameObject* go = content->GetItem(templateName);
  if (!go) return nullptr;
  BlockInterface* block = go->getComponent<BlockInterface>();
  // The object has already been taken from the registry here, so it must be destroyed before
  // returning null; the error is logged once per template name.
  if (!block) {
    engine::Log::once("blocker:" + templateName, engine::LogLevel::Error,
                      "board: the template " + templateName + " has no blocker");
    engine::destroyImmediate(go);
    return nullptr;
  }
  go->transform().setPosition(slot->transform().position());
  go->setName(name);
  go->transform().setParent(&slot->transform(), true);
  block->slot = slot;
  return block;
}

void BlockInterface::Attach() {
  if (Slot* s = slot.get()) s->SetBlock(this);
}

void BlockInterface::ShowSprites(bool show) {
  for (auto* sr : gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true)) sr->setEnabled(show);
}

void BlockInterface::WriteKind() {
  Slot* s = slot.get();
  BoardManager* bm = BoardManager::main.get();
  // Only the blocker that the slot links to may write, so one that is not attached, or has been
  // replaced, cannot overwrite the cell.
  if (s && bm && bm->boardData && s->block.get() == this && s->x >= 0 && s->y >= 0 && s->x < MapData::MaxWidth &&
      s->y < MapData::MaxHeight)
    bm->boardData->blocks[s->x][s->y] = blockType;
}

void BlockInterface::PlayIdleStaggered(AnimationProperty& prop) {
  if (prop.numOfAniObj == -1) {
    if (engine::Animator* a = animator.get()) a->setTrigger(AnimationController::IdleAnimationName);
    return;
  }
  startRoutine(StaggeredIdle(prop));
}

// The counter is shared by the entry's pieces: three pieces with one play each wait 0.1, 0.2 and
// 0.3 seconds. The reference is used again after each wait, so the property must outlive the
// routine.
engine::Routine BlockInterface::StaggeredIdle(AnimationProperty& prop) {
  if (!animator) co_return;
  for (int i = 0; i < prop.numOfAni; ++i) {
    prop.aniCount += 1;
    co_await engine::seconds(AnimationController::AnimationTerm * static_cast<float>(prop.aniCount));
    // Fetched again after the wait, since the animator may have gone in the meantime.
    if (engine::Animator* a = animator.get()) a->setTrigger(AnimationController::IdleAnimationName);
  }
}

// A pooled object is used again, so the leaving mark and any tint must not carry over to its next
// use.
void BlockInterface::onDespawned(engine::ObjectPool&) {
  destroying = false;
  if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->setColor(engine::Color::white());
}

// A blocker placed in event 7 refuses hits while the count is 7; the first hit in event 8 passes
// and stores 8, so a second one in event 8 is refused.
bool BlockInterface::TakeHitThisEvent() {
  GameMain* gm = GameMain::main.get();
  const int now = gm ? gm->eventCount : 0;
  if (eventCountBorn == now) return false;
  eventCountBorn = now;
  return true;
}

void BlockInterface::RememberPlacedEvent() {
  GameMain* gm = GameMain::main.get();
  eventCountBorn = gm ? gm->eventCount : 0;
}

// Two loops, so that all the releases are done before any blocker takes its hold and none of them
// can undo a fresh one.
void BlockInterface::RehomeCandyHolds(const std::vector<Slot*>& slots) {
  for (Slot* s : slots)
    if (SlotGravity* g = s ? s->slotGravity.get() : nullptr) g->setEnabled(true);
  for (Slot* s : slots)
    if (BlockInterface* b = s ? s->GetBlock() : nullptr) b->HoldCandyOfSlot();
}

void BlockInterface::LeaveSlot(bool reenableSlotGravity) {
  destroying = true;
  Crush();
  Slot* s = slot.get();
  if (!s) return;
  s->gravity = true;
  s->SetBlock(nullptr);
  if (reenableSlotGravity)
    if (SlotGravity* g = s->slotGravity.get()) g->setEnabled(true);
  // Comes last, after the slot has lost its blocker and regained its gravity, so that it works
  // from the new state.
  SlotGravity::Reshading();
}

}  // namespace game
