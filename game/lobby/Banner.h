#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A banner that slides in from the top edge, stays a while and slides out again.
class Banner : public engine::Component {
 public:
  const char* typeName() const override { return "Banner"; }

  engine::RectTransform* BGRectTransform = nullptr;
  float fromY = 55;
  bool isShowing = false;
  engine::GameObject* ObjectMainView = nullptr;
  engine::Vec2 resizePosMax{};
  engine::Vec2 resizePosMin{};
  // When set, the banner stays after its showing time.
  bool stopShowDelay = false;
  float tweenValueInTime = 0.4f;
  float tweenValueOutTime = 0.45f;
  float tweenValueShowingTime = 2;

  virtual void CloseBanner();

 protected:
  void start() override;
  void update() override;

 private:
  engine::Routine ShowRoutine();
  engine::Routine HideRoutine();
};

}  // namespace game
