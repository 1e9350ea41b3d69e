#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/board/Chip.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The numbered chocolate piece a number-chocolate block turns into: a candy of its colour showing
// its number; crushed, it counts for its goal and wakes the next number.
class NumberChocolateChip : public Chip {
 public:
  static constexpr int kNumbers = 9;
  static constexpr float kCrushDelay = 0.1f;

  int colorID = 4;
  int inOrder = 1;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // 6 colours x 9 numbers: index inOrder + colour * 9 - 1.
  std::vector<std::shared_ptr<engine::Sprite>> activeBlockSprites;

  const char* typeName() const override { return "NumberChocolateChip"; }
  void Initialize(int colour, int order);
  engine::Routine DestroyChipFunction() override;

 protected:
  void awake() override;
};

}  // namespace game
