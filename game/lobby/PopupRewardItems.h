#pragma once
#include "game/foundation/Popup.h"

namespace game {

// The popup that shows received rewards; its rows come with the lobby.
class PopupRewardItems : public Popup {
 public:
  const char* typeName() const override { return "PopupRewardItems"; }
};

}  // namespace game
