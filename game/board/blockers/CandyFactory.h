#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/level/Booster.h"

namespace engine {
class GameObject;
}

namespace game {

class Slot;

// A jam jar of one colour: hits fill it (one per board event); once full it throws jam drops at
// plain candies of other colours, and each candy hit becomes a candy of its colour. The hammer and the
// two rainbow bombs' wave make it spread at once, twice as much. It never leaves its cell.
class CandyFactory : public BlockInterface {
 public:
  static constexpr float kPollTime = 0.1f;
  static constexpr float kDropFlightTime = 1;
  static constexpr float kDropReturnDelay = 0.5f;
  static constexpr float kDropArcHeight = 300;
  static constexpr float kSpreadEffectTime = 1.9f;
  static constexpr float kIntervalTime = 0.1f;
  static constexpr const char* kFillTrigger = "InputJam";
  static constexpr const char* kExplodeTrigger = "ExplodeJam";
  static constexpr const char* kEndWaitTrigger = "EndWating";

  bool completeBombCandyFactory = true;
  int CreateCount = 3;
  std::vector<engine::Ref<engine::GameObject>> listObjDropEffect;
  int needCreateCandyCount = 3;
  int SpewCandyCount = 3;
  int SpewCandyID = 5;
  float SpewCandyMoveDuration = 0.4f;

  const char* typeName() const override { return "CandyFactory"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushedByNearSlot();
  engine::Routine SpreadJam(bool isExplode, bool beInterval);
  engine::Routine ThrowJamDrop(engine::Ref<Slot> targetSlot);
  void SpewCandyByBooster(Booster::BoosterType boosterType);

 protected:
  void onDestroy() override;

 private:
  void Trigger(const char* name);
  std::vector<Slot*> SpreadCandidates() const;
};

}  // namespace game
