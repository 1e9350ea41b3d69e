#pragma once
#include "engine/core/GameObject.h"

namespace game {

// A button that opens the support page in the browser.
class ButtonLinkToCSUrl : public engine::Component {
 public:
  const char* typeName() const override { return "ButtonLinkToCSUrl"; }
  void OnPressButton();
};

}  // namespace game
