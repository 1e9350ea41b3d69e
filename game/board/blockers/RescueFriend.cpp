#include "game/board/blockers/RescueFriend.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SpawnStringEffect.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

void RescueFriend::Initialize() {
  if (Slot* s = slot.get()) {
    s->gravity = false;
    s->RockCandyRemove();
  }
  aniType = IdleAnimationType::GingermanUnderTile;
}

void RescueFriend::Rescue() {
  if (destroying) return;
  destroying = true;
  startRoutine(ProcessBlockCrush());
}

engine::Routine RescueFriend::ProcessBlockCrush() {
  GameMain* gm = GameMain::main.get();
  if (gm) gm->PrevThrowCollectItem(CollectBlockType::RescueFriend);
  Utils::DisableAllSpriteRenderer(gameObject());
  const engine::Vec3 at = transform().position();
  BlockerEffects::Show(SpawnStringEffectType::RescueFriendCrush, at, kCrushEffectTime);
  SoundSFX::Play(SFXIndex::RescueBlockRemove);
  // The piece is thrown whether or not the effects exist, so the goal always counts the friend.
  engine::Ref<engine::GameObject> piece = BlockerEffects::Show(SpawnStringEffectType::RescueFriendCollect, at, 0);
  co_await engine::seconds(kThrowWait);
  if (GameMain* now = GameMain::main.get())
    now->ThrowCollectItem(piece.get(), CollectBlockType::RescueFriend, kThrowDelay, BoardPools::kGameEffect);
  LeaveSlot(false);
  // The friend has left the board, whether its piece will count or not: the road may connect.
  if (BoardManager* bm = BoardManager::main.get(); bm && bm->remainRescueFriendInBoard > 0)
    --bm->remainRescueFriendInBoard;
  engine::destroy(gameObject());
}

void RescueFriend::PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& prop) { PlayIdleStaggered(prop); }

}  // namespace game
