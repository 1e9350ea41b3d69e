#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/board/BlockInterface.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A numbered chocolate still wrapped: hits do nothing to it; when its number is called it turns into
// a numbered chocolate piece of its colour in the same cell and leaves.
class NumberChocolateBlock : public BlockInterface {
 public:
  static constexpr int kFirstColourKind = static_cast<int>(IBlockType::NumberChocolate_1);

  int colorID = 4;
  int inOrder = 1;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // The wrapped picture per number, index inOrder - 1.
  std::vector<std::shared_ptr<engine::Sprite>> deactiveBlockSprites;

  const char* typeName() const override { return "NumberChocolateBlock"; }
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void Initialize(int id, int order);
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
  // Reveals the block when the number is its own; true when it did.
  bool ActiveNumberChocolate(int order);

 protected:
  void start() override;
};

}  // namespace game
