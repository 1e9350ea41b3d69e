#pragma once
#include <string>

#include "game/gamedata/ResPacketBase.h"

namespace game {

// The answer to an editor's board save or clear.
class ResPacketSaveMapData : public ResPacketBase {
 public:
  std::string mid;
};

}  // namespace game
