#pragma once
#include "game/level/PopupGameMessage.h"

namespace game {

// The slide message's clearing form; nothing opens it.
class PopupGameMessageClear : public PopupGameMessage {
 public:
  const char* typeName() const override { return "PopupGameMessageClear"; }
};

}  // namespace game
