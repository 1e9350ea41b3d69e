#pragma once
#include <array>
#include <memory>
#include <vector>

#include "game/level/InGameUICollectBlock.h"

namespace game {

// A goal counter for the treasures of a digging board: one icon per treasure, grade 3 first, each
// lit with its found picture when a treasure of its grade is collected.
class InGameUICollectBlockTreasure : public InGameUICollectBlock {
 public:
  const char* typeName() const override { return "InGameUICollectBlockTreasure"; }

  engine::GameObject* ObjBaseTreasure = nullptr;
  // By grade 1 to 3 at indexes 0 to 2.
  std::array<std::shared_ptr<engine::Sprite>, 3> SpriteTreasuresByGrade{};
  std::array<std::shared_ptr<engine::Sprite>, 3> SpriteTreasuresDisableByGrade{};
  std::shared_ptr<engine::Sprite> SpriteTreasure;
  std::vector<engine::Image*> listImageTreasures;
  int g1Count = 0;
  int g2Count = 0;
  int g3Count = 0;
  int allCollectCount = 0;

  using InGameUICollectBlock::SetData;
  void SetData(int g1, int g2, int g3);
  void UpdateTargetCount(int count) override { UpdateTargetCount(count, 0); }
  // A treasure of this grade was found; `remaining` of the grade are left.
  void UpdateTargetCount(int remaining, int grade);
  void Reset() override {}

 private:
  engine::Image* Icon(size_t index);
};

}  // namespace game
