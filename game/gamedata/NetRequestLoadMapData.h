#pragma once
#include <functional>
#include <memory>

#include "game/gamedata/ResPacketLoadMapData.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// The editor's board download ("load_map"): every board, or one level's.
class NetRequestLoadMapData {
 public:
  static std::shared_ptr<WebCommand<ResPacketLoadMapData>> Request(
      std::function<void(const ResPacketLoadMapData*)> callback);
  static std::shared_ptr<WebCommand<ResPacketLoadMapData>> Request(
      int gid, std::function<void(const ResPacketLoadMapData*)> callback);
};

}  // namespace game
