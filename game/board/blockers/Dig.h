#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardPosition.h"

namespace engine {
class Animator;
}

namespace game {

enum class Side;

// A dirt block of a digging board with 1-3 hit points. Plain dirt just breaks; some hide a digging
// candy or a treasure that flies to its goal, and question blocks act as they break: a bomb blasting
// the cells around, five extra moves, or a blast of the whole column.
class Dig : public BlockInterface {
 public:
  static constexpr float kCollectWait = 0.5f;
  static constexpr float kRemoveDelay = 2;
  static constexpr float kBombEffectTime = 1;
  static constexpr float kColumnEffectTime = 1.2f;
  static constexpr int kExtraMoves = 5;

  engine::Ref<engine::Animator> changeAnimator;
  int level = 1;

  const char* typeName() const override { return "Dig"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;

  void PlayCrushSound(IBlockType type) const;
  // Crushes a cell of a blast by this block, the crush side pointing away from the block.
  void SlotClushDig(int x, int y, int id, bool isPaintJelly);
  // The crush side of a cell at offset (x, y) from a blast's centre.
  static Side FindRollingDirection(int x, int y);

 private:
  engine::Routine BlockCrushRoutine();
  void ShowLevel();
  void RemoveBlock();
  engine::GameObject* ShowCollectPiece();
  void ThrowCollectPiece(engine::GameObject* piece);
  void BlastAround(int x, int y);
  void BlastColumn(int x, int y);
};

}  // namespace game
