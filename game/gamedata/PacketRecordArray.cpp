/*
 * Parses a text as a JSON array of objects and appends its elements to the caller's list.
 */
#include "game/gamedata/PacketRecordArray.h"

namespace game {

bool PacketRecordArray::Records(const std::string& text, std::vector<nlohmann::json>& out, std::string& error) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  if (!doc.is_array()) {
    error = "not a JSON array";
    return false;
  }
  // Checks all elements before the insert, so one wrong record leaves out untouched.
  for (const auto& r : doc) {
    if (!r.is_object()) {
      error = "a record is not a JSON object";
      return false;
    }
  }
  out.insert(out.end(), doc.begin(), doc.end());
  return true;
}

}  // namespace game
