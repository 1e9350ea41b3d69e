#pragma once
#include <optional>
#include <vector>

#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/ResPacketBase.h"

namespace game {

// The editor's level-header download.
class ResPacketLoadGameData : public ResPacketBase {
 public:
  std::optional<std::vector<PacketGameLevelData>> game;
};

}  // namespace game
