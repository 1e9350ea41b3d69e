#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/gamedata/CollectBlockType.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One goal row of the out-of-moves popup: the goal's icon and what is still missing of it.
class CollectBlockByGameOver : public engine::Component {
 public:
  const char* typeName() const override { return "CollectBlockByGameOver"; }

  // The icon's scale in its row.
  static constexpr float kIconScale = 1.6f;

  engine::Image* ImageTarget = nullptr;
  engine::GameObject* ObjCheck = nullptr;
  engine::Text* TextTargetCount = nullptr;
  engine::Text* TextTreasureHeader = nullptr;
  engine::Text* TextTreasureFooter = nullptr;
  CollectBlockType collectType = CollectBlockType::Null;

  void SetData(CollectBlockType type, int remain, int goal, std::shared_ptr<engine::Sprite> sprite);
  // "remaining in red / goal", the remaining count never below 0.
  void UpdateTargetCount(int remain, int goal);
  void SetDataForTreasure(int remain, int goal);
  static std::string CountText(int remain, int goal);
};

}  // namespace game
