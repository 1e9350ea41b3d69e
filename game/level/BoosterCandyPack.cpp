#include "game/level/BoosterCandyPack.h"

#include <set>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/blockers/CandyFactory.h"
#include "game/board/SlotForChip.h"
#include "game/level/BusyHold.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/GameMain.h"

namespace game {

void BoosterCandyPack::ForceStart() {
  boosterType = BoosterType::CandyPack;
  Booster::ForceStart();
}

void BoosterCandyPack::UseBooster(bool /*isTutorial*/) {
  SelectTargeted(SFXIndex::GameItemButtonClickCandyBomb, "CandyGuide");
}

void BoosterCandyPack::CancelBooster() { CancelTargeted(); }

bool BoosterCandyPack::CheckCanCrush(const Slot* slot) {
  if (!slot || !slot->canBeCrush) return false;
  if (const BlockInterface* block = slot->GetBlock()) return block->EnableBoosterCandyPack();
  const Chip* chip = slot->GetChip();
  return chip && chip->chipType == ChipType::SimpleChip;
}

// The board-wide crush in growing rings from (sx, sy), one ring every 0.1 s up to 17 cells out; the
// board neither drops nor judges a turn until the last ring.
engine::Routine BoosterCandyPack::BoardWave(int sx, int sy, bool paintJelly) {
  if (GameMain* gm = GameMain::main.get()) gm->EventCounter();
  // Given back however the wave ends (a routine stopped with the board included).
  struct DropLock {
    DropLock() { Set(true); }
    ~DropLock() { Set(false); }
    static void Set(bool on) {
      if (GameMain* g = GameMain::main.get()) g->isLockDrop = on;
    }
  } lock;
  BusyHold hold;
  hold.Raise(&GameMain::matching);
  if (engine::Camera* cam = engine::Camera::main())
    engine::Tweens::shakePosition(cam->transform(), 1.3f, 20, 10, 90, false, true);
  co_await engine::seconds(0.12);
  std::set<const Slot*> crushed;
  for (int r = 1; r <= kLastRing; ++r) {
    bool any = false;
    for (int x = sx - r; x <= sx + r; ++x)
      for (int y = sy - r; y <= sy + r; ++y) {
        BoardManager* bm = BoardManager::main.get();
        Slot* cell = bm ? bm->GetSlot(x, y) : nullptr;
        if (!cell || (x - sx) * (x - sx) + (y - sy) * (y - sy) > r * r || !crushed.insert(cell).second) continue;
        any = true;
        bm->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, -1, Side::Null, paintJelly, -1);
        if (auto* factory = dynamic_cast<CandyFactory*>(cell->GetBlock())) factory->SpewCandyByBooster(BoosterType::CandyPack);
      }
    if (any) co_await engine::seconds(kRingInterval);
  }
}

// Named waits, not temporaries of the co_await (see GameMain::waitPlayResult).
engine::Routine BoosterCandyPack::Act(engine::Ref<Slot> slot) {
  if (GameMain* gm = GameMain::main.get()) gm->isPlaying = false;
  BoardManager* bm = BoardManager::main.get();
  // Without its picture the pack still goes off: the level never waits on a visual that is not there.
  engine::Ref<engine::GameObject> pack = engine::Templates::instantiate(templateCandyPack, bm ? bm->gameObject() : nullptr);
  if (!pack) engine::Log::warning("candy pack: no '" + templateCandyPack + "' to show; it goes off without it");
  ShowSelection(false);
  SoundSFX::Play(SFXIndex::GameItemUseCandyBomb);
  if (pack && slot) {
    const engine::Vec3 at = slot->transform().position();
    pack->transform().setPosition({at.x, at.y + 107, at.z});
  }
  co_await engine::seconds(0.16);
  if (engine::Camera* cam = engine::Camera::main())
    engine::Tweens::shakePosition(cam->transform(), 0.3f, 3, 10, 90, false, true);
  co_await engine::seconds(2.14);

  if (slot && BoardManager::main) {
    engine::Ref<Chip> aside = ClearTarget(*slot);
    engine::Routine wave = BoardWave(slot->x, slot->y, slot->IsPaintedJelly);
    co_await std::move(wave);
    PutBack(*slot, aside);
  }
  CompleteUseBooster();
  if (pack) engine::destroy(pack.get(), 1.0f);
  FinishAction();
}

}  // namespace game
