/*
 * Turns a candy that rolls into the pocket into a collected goal piece: GoalIn starts a routine
 * that announces the item, plays the entry effect, throws a piece toward the goal display and
 * shows the finish effect after the flight time. The routine keeps its state in locals, so several
 * candies can be on their way at once.
 */
#include "game/board/blockers/Pocket.h"

#include "engine/core/GameObject.h"
#include "game/board/BoardPools.h"
#include "game/board/Slot.h"
#include "game/board/SpawnStringGamePlaying.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

using E = SpawnStringEffectType;

// The side of the pocket a candy rolling toward `direction` comes in by.
bool GoalInEffect(Side direction, E& out) {
  // The effect is named for the side opposite to the motion: a candy rolling toward Top comes in
  // from below and gets PocketGoalInBottom.
  switch (direction) {
    case Side::Top:
      out = E::PocketGoalInBottom;
      return true;
    case Side::Bottom:
      out = E::PocketGoalInTop;
      return true;
    case Side::Right:
      out = E::PocketGoalInLeft;
      return true;
    case Side::Left:
      out = E::PocketGoalInRight;
      return true;
    default:
      return false;
  }
}

}  // namespace

void Pocket::awake() {
  BlockInterface::awake();
  blockType = IBlockType::Pocket;
}

void Pocket::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
}

void Pocket::GoalIn(Side direction) { startRoutine(ProcessGoalInEffect(direction)); }

engine::Routine Pocket::ProcessGoalInEffect(Side direction) {
  GameMain* gm = GameMain::main.get();
  if (gm) gm->PrevThrowCollectItem(CollectBlockType::PocketCandy);
  const engine::Vec3 at = transform().position();
  // A candy that came in by no side still counts (its pre-counter is lowered already); it shows no
  // goal-in effect.
  if (E effect{}; GoalInEffect(direction, effect)) BlockerEffects::Show(effect, at, kGoalInEffectTime);
  CPanelGameUI* display = CPanelGameUI::Instance();
  // Without a game panel the pocket's own position stands in, so start and target are the same
  // point.
  const engine::Vec3 target = display ? display->GetCollectObjectGameCameraPosition(CollectBlockType::PocketCandy) : at;
  SoundSFX::PlayCap(SFXIndex::PocketballGoalIn);
  engine::GameObject* piece = SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::PocketCollect);
  if (piece) {
    piece->transform().setPosition(at);
    piece->transform().setLocalScale({1, 1, 1});
  }
  const float t = GameMain::CalculateThrowingTime(at, target);
  // Timed back from the arrival: a flight of 0.8 seconds plays the sound after 0.65.
  SoundSFX::PlayCapDelay(this, t - kReachedSoundLead, SFXIndex::PocketballReachedTarget);
  // Made even when no piece was spawned, to pair with the PrevThrowCollectItem at the start.
  if (gm) gm->ThrowCollectItem(piece, CollectBlockType::PocketCandy, kThrowDelay, BoardPools::kGamePlaying);
  co_await engine::seconds(t);
  if (engine::GameObject* finish = BlockerEffects::Show(E::PocketCollectFinish, target, kFinishEffectTime))
    finish->transform().setLocalScale({1, 1, 1});
}

}  // namespace game
