#pragma once
#include <vector>
#include <memory>

#include "engine/core/Object.h"
#include "game/board/BlockInterface.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A carbonated drink of one colour with 1-3 hit points: hit only by crushes of candies or specials of
// its own colour (on its cell or beside it), one hit per board event; each hit shows the picture of
// the points left, and at 0 it counts for its goal and leaves the cell.
class SpriteDrink : public BlockInterface {
 public:
  static constexpr int kFirstKind = static_cast<int>(IBlockType::SpriteDrink_1_HP1);
  static constexpr int kMaxLevel = 3;

  int DrinkID = 1;
  int Level = 3;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // The picture per hit-point count, index Level - 1.
  std::vector<std::shared_ptr<engine::Sprite>> levelSprites;

  const char* typeName() const override { return "SpriteDrink"; }
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  // The board's entry: colour id 0-5 and hit points - 1 (0-2).
  void Initialize(int id, int level);
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushSpriteDrink();
  // One hit point whatever the colour and the event (the two rainbow bombs' wave).
  void CrushByForce() { CrushSpriteDrink(); }

 protected:
  void start() override;

 private:
  void ShowLevel();
};

}  // namespace game
