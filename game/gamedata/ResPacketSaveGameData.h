#pragma once
#include <string>

#include "game/gamedata/ResPacketBase.h"

namespace game {

// The answer to an editor's header save.
class ResPacketSaveGameData : public ResPacketBase {
 public:
  std::string mid;
};

}  // namespace game
