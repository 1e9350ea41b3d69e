#include "game/board/blockers/Crunky.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Slot.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/GameMain.h"

namespace game {

void Crunky::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
  RememberPlacedEvent();
  changeAnimator = getComponent<engine::Animator>();
}

void Crunky::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!TakeHitThisEvent()) return;
  --level;
  SoundSFX::PlayCap(SFXIndex::CrackerRemove);
  if (engine::Animator* a = changeAnimator.get()) a->setTrigger(kLevelDownTrigger);
  if (level > 0) {
    // The cell reads the points left, as a drink's does (the board data and the level dump show it).
    blockType = static_cast<IBlockType>(static_cast<int>(IBlockType::Crunky_HP1) + level - 1);
    WriteKind();
    return;
  }
  if (destroying) return;
  destroying = true;
  if (GameMain* gm = GameMain::main.get()) gm->DecreaseCollect(CollectBlockType::Crunky, true);
  LeaveSlot(false);
  engine::destroy(gameObject(), kDestroyDelay);
}

}  // namespace game
