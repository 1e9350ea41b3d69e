#pragma once
#include <memory>

#include "game/gamedata/ResPacketBase.h"
#include "game/gamedata/WebCommand.h"

namespace game {

// The notice that the application came back from a pause ("resume").
class NetRequestResume {
 public:
  static std::shared_ptr<WebCommand<ResPacketBase>> Request();
};

}  // namespace game
