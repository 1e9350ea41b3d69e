#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

// Moves its element to yPosition on a notched screen (the interface reports none, so it stays).
class SupportNotchScreenAnchoredPosition : public engine::Component {
 public:
  const char* typeName() const override { return "SupportNotchScreenAnchoredPosition"; }
  bool SupportOrientation = false;
  float yPosition = 0;
  engine::Vec2 orgAnchoredPosition;
  bool isNotchScreen = false;
  bool isPortraitView = false;

 protected:
  void start() override;
};

}  // namespace game
