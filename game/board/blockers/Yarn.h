#pragma once
#include <map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/board/SpawnStringEffectType.h"
#include "game/foundation/Side.h"

namespace engine {
class GameObject;
}

namespace game {

// One cell of a yarn line laid between cloth buttons: it draws half-strands toward its linked
// neighbours, and on the line's end cells it carries a cloth button of 1-3 levels. Every hit on a
// button takes a level (no once-per-event guard); the last level removes the lines leaving the button
// cell by cell, and a far button left without strands goes whole.
class Yarn : public BlockInterface {
 public:
  static constexpr int kMaxButtonLevel = 3;
  static constexpr float kStrandOffset = 17;
  static constexpr float kEffectDepth = -10;
  static constexpr float kBreakEffectTime = 1;
  static constexpr float kLastBreakEffectTime = 1.5f;
  static constexpr float kRemoveYarnEffectTime = 5;
  static constexpr float kFinalBreakWait = 0.5f;
  static constexpr float kButtonStepWait = 1;
  static constexpr float kStrandStepWait = 0.1f;
  static constexpr float kAllLevelsWait = 0.5f;
  static constexpr float kAllLevelsFinalWait = 0.2f;
  static constexpr const char* kStrandTemplate = "YarnImg";

  int clothButtonLevel = 0;
  std::map<int, engine::Ref<engine::GameObject>> dicClothButton;
  std::map<Side, engine::Ref<Yarn>> dicYarn;
  std::map<Side, engine::Ref<engine::GameObject>> dicYarnImg;

  const char* typeName() const override { return "Yarn"; }
  bool EnableBoosterHammer() const override { return clothButtonLevel > 0; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return clothButtonLevel > 0; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;

  // The half-strand toward a side (one per side).
  void CreateYarn(Side side);
  void SetSideYarn(Side side, Yarn* yarn);
  void CreateClothButton(int level);
  void DestroyBlock();
  void CrushClothButtonAllLevel();
  void RemoveYarnPath(Side side);

 private:
  engine::Routine ProcessCrushClothButton();
  engine::Routine ProcessRemoveYarnPath(Side side);
  engine::Routine ProcessCrushClothButtonAllLevel();
  void BreakStrand(Yarn& owner, Side side);
  void ShowButtonEffect(SpawnStringEffectType type, float life);
};

}  // namespace game
