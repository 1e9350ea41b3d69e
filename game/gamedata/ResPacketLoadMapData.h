#pragma once
#include <optional>
#include <vector>

#include "game/gamedata/PacketGameMapData.h"
#include "game/gamedata/ResPacketBase.h"

namespace game {

// The editor's board download.
class ResPacketLoadMapData : public ResPacketBase {
 public:
  std::optional<std::vector<PacketGameMapData>> map;
};

}  // namespace game
