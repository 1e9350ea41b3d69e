/*
 * Reads and writes the table-version list together with the reply head.
 */
#include "game/gamedata/ResPacketCheckTableVersion.h"

#include "game/gamedata/PacketRecordArray.h"

namespace game {

ResPacketCheckTableVersion ResPacketCheckTableVersion::FromJson(const nlohmann::json& record) {
  ResPacketCheckTableVersion p;
  p.ReadBase(record);
  // Without an array under the key the list stays unset, which ToJson writes as null; FromArray
  // skips entries that are not objects.
  auto it = record.find("m_DATA_VERSION");
  if (it != record.end() && it->is_array())
    p.m_DATA_VERSION = PacketRecordArray::FromArray<PacketDataTableVersion>(*it);
  return p;
}

nlohmann::ordered_json ResPacketCheckTableVersion::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  WriteBase(out);
  out["m_DATA_VERSION"] = m_DATA_VERSION ? PacketRecordArray::ToArray(*m_DATA_VERSION) : nlohmann::ordered_json();
  return out;
}

}  // namespace game
