#pragma once
#include <string>

#include "game/level/PopupGameMessage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The goal message at a level's start: the level's goals as icons. Its close starts the play.
class PopupGameMessageStart : public PopupGameMessage {
 public:
  const char* typeName() const override { return "PopupGameMessageStart"; }

  std::string TemplateCollect;
  engine::GameObject* TargetList = nullptr;
  engine::Text* TextTreasureCountForDailyBonusLevel = nullptr;
  engine::Text* textTitle = nullptr;
  engine::Text* textGoals = nullptr;

 protected:
  void start() override;

 private:
  void AddGoalIcons();
};

}  // namespace game
