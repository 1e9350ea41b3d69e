#pragma once
#include "game/foundation/PopupCommon.h"

namespace game {

// An information box: a message with one button.
class PopupCommonInfo : public PopupCommon {
 public:
  const char* typeName() const override { return "PopupCommonInfo"; }
};

}  // namespace game
