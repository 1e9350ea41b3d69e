#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A score target with its reward: the next score to reach and the item it gives, moving on to the
// next target as the score reaches each one.
class InGameUIScoreTarget : public engine::Component {
 public:
  const char* typeName() const override { return "InGameUIScoreTarget"; }

  engine::Image* ImageRewardItemTarget = nullptr;
  std::vector<int> itemIndex;
  int reachedTargetPointIndex = 0;
  std::vector<int> scoreTargetPoint;
  engine::Text* TextTargetScore = nullptr;

  void SetData(const std::vector<int>& starScores, const std::vector<int>& rewardItems);
  void UpdateScore(int score);
  void ChangeTarget(int index);

 private:
  void Show(int index);
};

}  // namespace game
