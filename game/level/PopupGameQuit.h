#pragma once
#include "engine/core/Math.h"
#include "game/foundation/Popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Confirms leaving a level (OK quits) and offers a restart instead.
class PopupGameQuit : public Popup {
 public:
  const char* typeName() const override { return "PopupGameQuit"; }

  engine::RectTransform* BGRectArea = nullptr;
  // Set in the template when a quit costs a life; this edition has none.
  bool decreaseLife = false;
  engine::GameObject* ObjectMainView = nullptr;
  engine::GameObject* ObjQuitButton = nullptr;
  engine::GameObject* ObjRetryButton = nullptr;
  engine::GameObject* ObjRetryButtonResume = nullptr;
  engine::GameObject* ObjTextPos = nullptr;
  engine::Vec2 resizePosMax;
  engine::Vec2 resizePosMin;
  engine::Text* TextTitle = nullptr;
  engine::Text* textQuit = nullptr;
  engine::Text* textRetry = nullptr;
  float tweenValueInTime = 2;
  engine::Image* ImageBackBlocking = nullptr;

  void SetQuitButton(bool decrease);
  void OnPressButtonRetry();

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
