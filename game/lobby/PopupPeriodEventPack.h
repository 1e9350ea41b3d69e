#pragma once
#include "game/foundation/Popup.h"

namespace game {

// The period-event pack popup; its offer comes with the lobby.
class PopupPeriodEventPack : public Popup {
 public:
  const char* typeName() const override { return "PopupPeriodEventPack"; }
};

}  // namespace game
