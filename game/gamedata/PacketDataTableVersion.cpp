/*
 * Reads one version entry field by field through the LevelText helpers; the matching writer is
 * inline in the class.
 */
#include "game/gamedata/PacketDataTableVersion.h"

#include "game/gamedata/LevelText.h"

namespace game {

PacketDataTableVersion PacketDataTableVersion::FromJson(const nlohmann::json& record) {
  PacketDataTableVersion p;
  p.seq = LevelText::JsonInt(record, "seq");
  p.table_name = LevelText::JsonText(record, "table_name");
  p.table_version = LevelText::JsonInt(record, "table_version");
  return p;
}

}  // namespace game
