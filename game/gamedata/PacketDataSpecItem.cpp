/*
 * Turns the item shop text into a record and back, keeping a missing shop list distinct from an
 * empty one.
 */
#include "game/gamedata/PacketDataSpecItem.h"

#include "game/gamedata/PacketRecordArray.h"

namespace game {

PacketDataSpecItem PacketDataSpecItem::FromJson(const nlohmann::json& record) {
  PacketDataSpecItem p;
  auto it = record.find("shop_ingame");
  // A missing or non-array key leaves the list unset, which ToJson writes as null; an empty array
  // stays an empty list.
  if (it != record.end() && it->is_array()) p.shop_ingame = PacketRecordArray::FromArray<PacketDataSpecItemData>(*it);
  return p;
}

nlohmann::ordered_json PacketDataSpecItem::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["shop_ingame"] = shop_ingame ? PacketRecordArray::ToArray(*shop_ingame) : nlohmann::ordered_json();
  return out;
}

bool PacketDataSpecItem::Parse(const std::string& text, PacketDataSpecItem& out, std::string& error) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = doc.is_discarded() ? "not valid JSON" : "not a JSON object";
    return false;
  }
  // Assigned only after the shape check, so a failed parse leaves out as it was.
  out = FromJson(doc);
  return true;
}

}  // namespace game
