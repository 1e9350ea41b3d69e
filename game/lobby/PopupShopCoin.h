#pragma once
#include "game/foundation/Popup.h"

namespace game {

// The coin shop popup; its shop rows come with the lobby.
class PopupShopCoin : public Popup {
 public:
  const char* typeName() const override { return "PopupShopCoin"; }
};

}  // namespace game
