/*
 * Strikes one tapped cell. UseBooster opens the targeted selection, and CheckCanCrush decides
 * through TakesTarget which cells it accepts. Act then shows the hammer, waits half a second,
 * crushes the cell and closes the selection.
 */
#include "game/level/BoosterMagicHammer.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/blockers/CandyFactory.h"
#include "game/board/blockers/GreenSlimeParent.h"
#include "game/board/blockers/PastryBag.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/GameMain.h"

namespace game {

void BoosterMagicHammer::ForceStart() {
  boosterType = BoosterType::Hammer;
  doingShake = false;
  Booster::ForceStart();
}

void BoosterMagicHammer::UseBooster(bool /*isTutorial*/) { SelectTargeted(SFXIndex::GameItemButtonClickHammer, "HammerGuide"); }

void BoosterMagicHammer::CancelBooster() { CancelTargeted(); }

bool BoosterMagicHammer::CheckCanCrush(const Slot* slot) {
  if (!slot || !slot->canBeCrush) return false;
  // A blocker alone answers for its cell, so a chip under it is not looked at. A cell with neither
  // is refused.
  if (const BlockInterface* block = slot->GetBlock()) return block->EnableBoosterHammer();
  const Chip* chip = slot->GetChip();
  return chip && chip->chipType != ChipType::BringDown && chip->chipType != ChipType::CandyChip;
}

void BoosterMagicHammer::ProcessWorkingBlock(Slot& slot) {
  BlockInterface* block = slot.GetBlock();
  // An empty cell gives a null block, which fails each cast, so nothing happens.
  if (auto* factory = dynamic_cast<CandyFactory*>(block))
    factory->SpewCandyByBooster(boosterType);
  else if (auto* bag = dynamic_cast<PastryBag*>(block))
    bag->CrushByBooster(boosterType);
  else if (auto* slime = dynamic_cast<GreenSlimeParent*>(block))
    slime->CrushByBooster(boosterType);
}

engine::Routine BoosterMagicHammer::Act(engine::Ref<Slot> slot) {
  if (GameMain* gm = GameMain::main.get()) gm->isPlaying = false;
  engine::Ref<engine::GameObject> hammer;
  if (slot) {
    const engine::Vec3 at = slot->transform().position();
    BoardManager* bm = BoardManager::main.get();
    hammer = engine::Templates::instantiate(templateHammer, bm ? bm->gameObject() : nullptr, {at.x, at.y, 0},
                                            engine::Quat());
  }
  co_await engine::seconds(0.5);
  // Board and cell are checked again because either may have gone during the wait; the booster is
  // still completed below.
  if (BoardManager* bm = BoardManager::main.get(); bm && slot) {
    bm->SlotCrush(slot->x, slot->y, false, ScoreType::ChipCrushByItemBlock, true, 0, -1, Side::Null, false, -1);
    SoundSFX::Play(SFXIndex::GameItemUseHammer);
    ProcessWorkingBlock(*slot);
  }
  ShowSelection(false);
  CompleteUseBooster();
  // The delayed destroy lets the hammer stay visible for 0.8 seconds without holding up
  // FinishAction.
  if (hammer) engine::destroy(hammer.get(), 0.8f);
  FinishAction();
}

}  // namespace game
