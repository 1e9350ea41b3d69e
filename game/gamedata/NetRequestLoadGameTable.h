#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/gamedata/ResPacketCheckTableVersion.h"
#include "game/gamedata/ResPacketLoadGameTable.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// The data-table version check and the table download ("game_data").
class NetRequestLoadGameTable {
 public:
  static std::shared_ptr<WebCommand<ResPacketCheckTableVersion>> RequestCheckTableVersion(
      std::function<void(const ResPacketCheckTableVersion*)> callback);
  // tableList is the quoted, comma-separated list of table names.
  static std::shared_ptr<WebCommand<ResPacketLoadGameTable>> Request(
      std::function<void(const ResPacketLoadGameTable*)> callback, const std::string& tableList);
};

}  // namespace game
