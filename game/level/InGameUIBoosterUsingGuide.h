#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/level/Booster.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The overlay shown while a booster is selected: what to do, the booster's icon and a ring around
// its button; every other booster button is out of reach meanwhile, so one booster is selected at a
// time.
class InGameUIBoosterUsingGuide : public engine::Component {
 public:
  const char* typeName() const override { return "InGameUIBoosterUsingGuide"; }

  engine::Image* bg = nullptr;
  engine::Transform* boardTopLocalPositionAboutGuide = nullptr;
  std::vector<engine::Button*> boosterButtons;
  engine::Image* boosterIcon = nullptr;
  engine::Image* boosterIconShadow = nullptr;
  engine::GameObject* circle = nullptr;
  bool registComplete = false;
  int tempDir = 1;
  engine::Text* textGuide = nullptr;

  void RegistBoosterButton(engine::Button* button);
  // Only the button at the index stays in reach; the ring goes round it.
  void TurnOnOnlyOneBoosterUI(int uiIndex);
  void SetIconImage(Booster::BoosterType type);
  void SetGuideText(const std::string& text);
  void SetIconOn();
  void SetIconOff();
  void SetBackGroundOn();
  void SetBackGroundOff();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
