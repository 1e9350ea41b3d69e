#pragma once
#include <string>
#include <vector>

#include "game/foundation/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A short tutorial: one of its pages, chosen by the level's tutorial index, with its text.
class PopupLiteTutorial : public Popup {
 public:
  const char* typeName() const override { return "PopupLiteTutorial"; }

  std::vector<std::string> tutorialTitle;
  std::vector<engine::GameObject*> ObjTutorailGroups;
  engine::Text* TextTutorialTitle = nullptr;
  engine::Text* TextTutorialDesc = nullptr;
  engine::Text* textClose = nullptr;

  void SetData(int tutorialIndex);

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
