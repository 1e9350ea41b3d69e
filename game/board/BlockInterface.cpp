#include "game/board/BlockInterface.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

void BlockInterface::awake() {
  if (CrushPoolObjectTemplate.empty()) return;
  BoardManager* bm = BoardManager::main.get();
  if (bm && bm->CurrentMapIndex > 0) return;
  if (engine::ObjectPool* pool = BoardPools::Get(BoardPools::kGamePlaying)) pool->preload(CrushPoolObjectTemplate, 1);
}

void BlockInterface::Crush() {
  destroying = true;
  Slot* s = slot.get();
  BoardManager* bm = BoardManager::main.get();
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

void BlockInterface::onDespawned(engine::ObjectPool&) {
  destroying = false;
  if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->setColor(engine::Color::white());
}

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

void BlockInterface::LeaveSlot(bool reenableSlotGravity) {
  destroying = true;
  Crush();
  Slot* s = slot.get();
  if (!s) return;
  s->gravity = true;
  s->SetBlock(nullptr);
  if (reenableSlotGravity)
    if (SlotGravity* g = s->slotGravity.get()) g->setEnabled(true);
  SlotGravity::Reshading();
}

}  // namespace game
