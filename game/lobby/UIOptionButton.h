#pragma once
#include "engine/core/GameObject.h"
#include "game/lobby/OptionMenuType.h"

namespace game {

// The settings button of the lobby and of a level.
class UIOptionButton : public engine::Component {
 public:
  const char* typeName() const override { return "UIOptionButton"; }
  OptionMenuType optionMenuType = OptionMenuType::Lobby;

  void OnPressMainButton();
};

}  // namespace game
