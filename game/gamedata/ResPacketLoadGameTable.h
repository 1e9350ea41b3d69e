#pragma once
#include <optional>
#include <vector>

#include "game/gamedata/PacketDataOption.h"
#include "game/gamedata/PacketDataSpecCoin.h"
#include "game/gamedata/PacketDataSpecItem.h"
#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"
#include "game/gamedata/ResPacketBase.h"

namespace game {

// The table download: each part is present only when that table was asked for.
class ResPacketLoadGameTable : public ResPacketBase {
 public:
  std::optional<std::vector<PacketDataSpecCoin>> m_SPEC_COIN;
  std::optional<PacketDataSpecItem> m_SPEC_ITEM;
  std::optional<std::vector<PacketGameLevelData>> m_SPEC_GAME;
  std::optional<std::vector<PacketGameMapData>> m_SPEC_MAP;
  std::optional<std::vector<PacketDataOption>> m_SPEC_OPTION;
};

}  // namespace game
