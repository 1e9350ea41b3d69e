#pragma once
#include "game/cash/services/CommonHelper.h"

namespace game {

// The same helper under its second name; callers use either.
using NCommonHelper = CommonHelper;

}  // namespace game
