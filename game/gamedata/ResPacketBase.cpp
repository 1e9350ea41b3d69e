/*
 * Reads and writes the reply head for derived packets such as ResPacketCheckTableVersion.
 */
#include "game/gamedata/ResPacketBase.h"

#include "game/gamedata/LevelText.h"

namespace game {

void ResPacketBase::ReadBase(const nlohmann::json& record) {
  crypt_fail = LevelText::JsonInt(record, "crypt_fail");
  network_result = LevelText::JsonInt(record, "network_result");
  order = LevelText::JsonInt(record, "order");
  originalJson = LevelText::JsonText(record, "originalJson");
}

// Adds to out without clearing it; called first, it puts the head's keys in front.
void ResPacketBase::WriteBase(nlohmann::ordered_json& out) const {
  out["crypt_fail"] = crypt_fail;
  out["network_result"] = network_result;
  out["order"] = order;
  out["originalJson"] = originalJson;
}

}  // namespace game
