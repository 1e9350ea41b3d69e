#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/gamedata/CollectBlockType.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// One goal's icon in the goal message.
class CollectBlockOnlyIcon : public engine::Component {
 public:
  const char* typeName() const override { return "CollectBlockOnlyIcon"; }

  engine::Image* ImageTarget = nullptr;
  CollectBlockType collectType = CollectBlockType::Null;

  void SetData(CollectBlockType type, std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace game
