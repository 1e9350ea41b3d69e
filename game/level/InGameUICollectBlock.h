#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/gamedata/CollectBlockType.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One goal counter of the in-level display: the goal's icon, the pieces still to collect and a
// check mark once there are none.
class InGameUICollectBlock : public engine::Component {
 public:
  const char* typeName() const override { return "InGameUICollectBlock"; }

  CollectBlockType collectType = CollectBlockType::Null;
  engine::Image* ImageTarget = nullptr;
  engine::GameObject* ObjCheck = nullptr;
  int targetCount = 0;
  engine::Text* TextTargetCount = nullptr;

  virtual void SetData(CollectBlockType type, int count, std::shared_ptr<engine::Sprite> sprite);
  virtual void UpdateTargetCount(int count);
  virtual void Reset();

 private:
  // The number the counter shows for a count (rescued friends show what is left on the board).
  int ShownCount(int count) const;
  void SetCheck(bool on);
};

}  // namespace game
