#pragma once
#include "game/foundation/PopupCommon.h"

namespace game {

// An alarm: a message with one button.
class PopupCommonAlarm : public PopupCommon {
 public:
  const char* typeName() const override { return "PopupCommonAlarm"; }
};

}  // namespace game
