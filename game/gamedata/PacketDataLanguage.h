#pragma once
#include <vector>

#include "game/gamedata/PacketDataBase.h"
#include "game/gamedata/PacketDataLanguageData.h"

namespace game {

// The language table of a game-server reply.
class PacketDataLanguage : public PacketDataBase {
 public:
  std::vector<PacketDataLanguageData> mobile_lang;
};

}  // namespace game
