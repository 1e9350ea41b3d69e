#pragma once
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/foundation/Popup.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// A message that slides up from below the screen, holds, and slides back down by itself; a tap in
// the hold sends it down at once. Its close action runs when it is gone.
class PopupGameMessage : public Popup {
 public:
  const char* typeName() const override { return "PopupGameMessage"; }

  engine::RectTransform* BGRectArea = nullptr;
  engine::RoutineHandle RoutineShowTween;
  float fromY = 0;
  bool isShowing = false;
  engine::GameObject* ObjectMainView = nullptr;
  engine::Vec2 resizePosMax{};
  engine::Vec2 resizePosMin{};
  bool stopShowDelay = false;
  engine::Text* TextMessage = nullptr;
  bool tweenIsOver = false;
  float tweenValueInTime = 2;
  float tweenValueOutTime = 1.4f;
  float tweenValueShowingTime = 2;

  void SoundPlayShow() override {}
  void SoundPlayHide() override {}
  void OnEventClose() override;

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  engine::Routine ShowTween();
  engine::Routine HideTween();
  void PlaceBelowScreen();
};

}  // namespace game
