/*
 * Plays the candy pack booster on a tapped slot. The shared selection code picks the slot and
 * calls Act, which shows the pack, waits for its animation, puts a crushing wave in the slot and
 * waits for that to end. Only then is the use booked and the level released, so a failed picture
 * or wave must not stop the routine early.
 */
#include "game/level/BoosterCandyPack.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/combos/RainbowRainbowMixEffect.h"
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

// A blocker decides alone, whatever chip lies under it. Without one, only a SimpleChip will do; an
// empty cell is refused.
bool BoosterCandyPack::CheckCanCrush(const Slot* slot) {
  if (!slot || !slot->canBeCrush) return false;
  if (const BlockInterface* block = slot->GetBlock()) return block->EnableBoosterCandyPack();
  const Chip* chip = slot->GetChip();
  return chip && chip->chipType == ChipType::SimpleChip;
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
    // The pack appears 107 units above the slot's centre: a slot at y 50 puts it at y 157.
    pack->transform().setPosition({at.x, at.y + 107, at.z});
  }
  co_await engine::seconds(0.16);
  if (engine::Camera* cam = engine::Camera::main())
    engine::Tweens::shakePosition(cam->transform(), 0.3f, 3, 10, 90, false, true);
  // With the 0.16 s before the shake, the crush starts 2.3 s after the pack appears.
  co_await engine::seconds(2.14);

  // Tested again because the slot or the board may have gone during the waits.
  if (slot && BoardManager::main) {
    engine::Ref<Chip> aside = ClearTarget(*slot);
    engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixEffect);
    auto* wave = go ? go->getComponent<RainbowRainbowMixEffect>() : nullptr;
    if (wave && slot->slotForChip) {
      slot->slotForChip->SetChip(wave);
      wave->transform().setLocalPosition(engine::Vec3::zero());
      // The wave runs on its own object, so its pool return ends it; the booster waits for it.
      engine::RoutineHandle crush = wave->startRoutine(wave->BoosterKingCandyEffect());
      // The wave occupies the slot while it runs, so the chip set aside can go back only after
      // this wait.
      co_await crush;
    } else {
      engine::Log::warning("candy pack: its wave cannot be made; nothing more is crushed");
      BoardPools::Despawn(BoardPools::kBlocks, go);
    }
    PutBack(*slot, aside);
  }
  CompleteUseBooster();
  // The picture outlasts the booking by a second, while FinishAction below goes ahead without
  // waiting for it.
  if (pack) engine::destroy(pack.get(), 1.0f);
  FinishAction();
}

}  // namespace game
