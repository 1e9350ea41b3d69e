#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace game {

// A generic button action: shows a page of the current page switcher, or sends a message to the
// button's own object.
class BoosterButton : public engine::Component {
 public:
  enum class BoosterButtonType { Page = 0, Message = 1 };

  const char* typeName() const override { return "BoosterButton"; }

  engine::Button* button = nullptr;
  BoosterButtonType type = BoosterButtonType::Page;
  std::string value;

  void OnClick();

 protected:
  void awake() override;
};

}  // namespace game
