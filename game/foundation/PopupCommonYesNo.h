#pragma once
#include "game/foundation/PopupCommon.h"

namespace game {

// A question with a confirm and a negative button.
class PopupCommonYesNo : public PopupCommon {
 public:
  const char* typeName() const override { return "PopupCommonYesNo"; }
};

}  // namespace game
