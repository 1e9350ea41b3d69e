#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/PacketDataTableVersion.h"
#include "game/gamedata/ResPacketBase.h"

namespace game {

// The versions of the data tables; also the content of the local "TableVersion" text.
class ResPacketCheckTableVersion : public ResPacketBase {
 public:
  std::optional<std::vector<PacketDataTableVersion>> m_DATA_VERSION;

  static ResPacketCheckTableVersion FromJson(const nlohmann::json& record);
  nlohmann::ordered_json ToJson() const;
};

}  // namespace game
