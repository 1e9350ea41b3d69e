#pragma once
#include "game/foundation/PopupCombination.h"

namespace game {

// The quit dialog on the shared combination frame; its buttons come with the lobby.
class PopupAppQuit : public PopupCombination {
 public:
  const char* typeName() const override { return "PopupAppQuit"; }
};

}  // namespace game
