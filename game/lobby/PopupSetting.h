#pragma once
#include "game/foundation/Popup.h"

namespace game {

// The settings popup; its options come with the lobby.
class PopupSetting : public Popup {
 public:
  const char* typeName() const override { return "PopupSetting"; }
};

}  // namespace game
