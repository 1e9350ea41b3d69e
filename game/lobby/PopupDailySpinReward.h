#pragma once
#include "game/foundation/Popup.h"

namespace game {

// The daily spin popup; its wheel comes with the lobby.
class PopupDailySpinReward : public Popup {
 public:
  const char* typeName() const override { return "PopupDailySpinReward"; }
};

}  // namespace game
