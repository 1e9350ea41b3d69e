/*
 * Gives replies a shared head and the pair of helpers that derived packets call to read and write
 * it.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "game/gamedata/PacketBase.h"

namespace game {

// Head of every game-server reply.
class ResPacketBase : public PacketBase {
 public:
  int crypt_fail = 0;
  int network_result = 0;
  int order = 0;
  std::string originalJson;

  void ReadBase(const nlohmann::json& record);
  void WriteBase(nlohmann::ordered_json& out) const;
};

}  // namespace game
