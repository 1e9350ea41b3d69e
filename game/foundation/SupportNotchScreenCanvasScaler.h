#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Uses another width-or-height match on a notched screen (the interface reports none, so it stays).
class SupportNotchScreenCanvasScaler : public engine::Component {
 public:
  const char* typeName() const override { return "SupportNotchScreenCanvasScaler"; }
  bool SupportOrientation = false;
  float matchWidthOrHeight = 0;
  float orgMathWidthOrHeight = 0;
  bool isNotchScreen = false;
  bool isPortraitView = false;

 protected:
  void start() override;
};

}  // namespace game
