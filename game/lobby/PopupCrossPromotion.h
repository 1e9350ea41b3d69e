#pragma once
#include "game/foundation/PopupCombination.h"

namespace game {

// The cross-promotion popup on the shared combination frame.
class PopupCrossPromotion : public PopupCombination {
 public:
  const char* typeName() const override { return "PopupCrossPromotion"; }
};

}  // namespace game
