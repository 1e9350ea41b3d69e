/*
 * Reads language records from JSON, one at a time or as a whole table.
 */
#include "game/gamedata/PacketDataLanguageData.h"

#include "game/gamedata/LevelText.h"
#include "game/gamedata/PacketRecordArray.h"

namespace game {

PacketDataLanguageData PacketDataLanguageData::FromJson(const nlohmann::json& record) {
  PacketDataLanguageData p;
  p.lang_key = LevelText::JsonText(record, "lang_key");
  p.lang_value = LevelText::JsonText(record, "lang_value");
  return p;
}

bool PacketDataLanguageData::ParseTable(const std::string& text, std::vector<PacketDataLanguageData>& out,
                                        std::string& error) {
  // The shared array parser does the work for this record type; its result and error text go
  // straight back to the caller.
  return PacketRecordArray::Parse<PacketDataLanguageData>(text, out, error);
}

}  // namespace game
