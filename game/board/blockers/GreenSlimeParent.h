#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/level/Booster.h"

namespace engine {
class GameObject;
}

namespace game {

class GreenSlimeChild;

// A green-slime parent: at the end of every turn in which it was left in peace it breeds a child onto
// a free cell beside its slime area. A hit only stuns it for a turn; the hammer kills it for good and
// it stays on its cell as a dead slime.
class GreenSlimeParent : public BlockInterface {
 public:
  static constexpr float kStunEndTime = 0.333f;
  static constexpr float kBreedWait = 0.5f;
  static constexpr float kBreedSoundDelay = 0.3f;
  static constexpr float kBreedingStartTime = 0.667f;
  static constexpr float kBreedingEndTime = 0.833f;
  static constexpr float kParentBreedTime = 1.217f;
  static constexpr float kStunStartTime = 0.167f;
  static constexpr float kDeathStartTime = 0.417f;
  static constexpr int kSourceTries = 150;
  static constexpr const char* kChildTemplate = "Obstacle_Slime_idle";

  bool CanBreeding = true;
  bool isCrushed = false;
  bool isEffecting = false;
  engine::Ref<engine::GameObject> objCrushedEffect;
  engine::Ref<engine::GameObject> objDeathLoopEffect;
  std::vector<engine::Ref<GreenSlimeChild>> listSimeChild;
  std::string IdleAnimationName = "Obstacle_Slime_body_idle";
  std::vector<engine::Ref<Slot>> availableSlot;
  std::vector<engine::Ref<Slot>> searchedSlot;

  const char* typeName() const override { return "GreenSlimeParent"; }
  bool EnableBoosterHammer() const override { return !isCrushed; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;

  // This parent's breeding for one turn (the slime turn starts it on the parent).
  engine::Routine DoBreeding();
  void Breeding();
  void FindAvailableSlot(Slot* baseSlot);
  void CrushByBooster(Booster::BoosterType boosterType);

 private:
  engine::Routine ShowParentBreedingEffect();
  engine::Routine StunnedByCrush();
  engine::Routine CrushByMagicHammer();
  engine::Routine BreedFrom(Slot* target);
  void MakeChild(Slot* target);
};

}  // namespace game
