#pragma once
#include "game/foundation/Popup.h"

namespace game {

// The starter pack popup; its offer comes with the lobby.
class PopupStarterPack : public Popup {
 public:
  const char* typeName() const override { return "PopupStarterPack"; }
};

}  // namespace game
