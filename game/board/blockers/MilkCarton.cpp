/*
 * Counts hits on the cartons into one shared milk height, and ends the carton stage when that
 * height reaches the target. The hit that reaches it opens cracker making, destroys the cow bells
 * and takes the cartons off the board.
 */
#include "game/board/blockers/MilkCarton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/Slot.h"
#include "game/level/GameMain.h"

namespace game {

void MilkCarton::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
}

void MilkCarton::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  GameMain* gm = GameMain::main.get();
  BoardManager* bm = BoardManager::main.get();
  if (destroying || !gm || !bm) return;
  gm->curOreoMilkHeight += 1;
  bm->GenerateMilkTileRow(gm->curOreoMilkHeight);
  // At or above: milk that starts at the target already lets the first hit end it.
  if (gm->curOreoMilkHeight < gm->targetOreoMilkHeight) return;
  destroying = true;
  gm->canMakeOreoCracker = true;
  for (auto& bell : bm->listCowBell)
    if (bell) engine::destroy(bell.get());
  bm->listCowBell.clear();
  // The list is moved out first, so a leaving carton cannot disturb the loop by touching the
  // shared one.
  const std::vector<engine::Ref<BlockInterface>> cartons = std::move(bm->listMilkCarton);
  bm->listMilkCarton.clear();
  for (const auto& ref : cartons)
    if (auto* carton = dynamic_cast<MilkCarton*>(ref.get())) carton->DestroyMilkCarton();
}

void MilkCarton::DestroyMilkCarton() {
  // The destroying flag would not do as a guard here, since the carton that was hit has it set
  // already.
  if (!slot || !slot->GetBlock() || slot->GetBlock() != this) return;
  LeaveSlot(false);
  engine::destroy(gameObject());
}

}  // namespace game
