#pragma once
#include "game/cash/services/BuffTimeEnum.h"

namespace game {

// One count-down: its kind and the whole seconds left (0 or less: run out).
struct BuffTimeItem {
  BuffTimeEnum buffEnum = BuffTimeEnum::SuppleSign;
  int remainSeconds = 0;
};

}  // namespace game
