#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/cash/services/CashReply.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

// Shared readers of the activities' reply parsers: they check a reply whole before any of it is kept.
struct ActivityReading {
  using Json = nlohmann::json;

  static bool HasInts(const Json& object, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
      if (!CashReply::IntOf(object, k)) return false;
    return true;
  }
  static bool HasTexts(const Json& object, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
      if (!CashReply::TextOf(object, k)) return false;
    return true;
  }
  // Keys that must be there but may be null (a player's name and picture).
  static bool HasKeys(const Json& object, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
      if (!object.is_object() || !object.contains(k)) return false;
    return true;
  }
  // A list of whole numbers; none when the member is missing or an entry is not a number.
  static std::optional<std::vector<int>> Ints(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_array()) return std::nullopt;
    std::vector<int> out;
    for (const auto& v : object[key]) {
      auto n = CashReply::IntOf(Json{{"v", v}}, "v");
      if (!n) return std::nullopt;
      out.push_back(*n);
    }
    return out;
  }
  static const Json& List(const Json& object, const char* key) {
    static const Json empty = Json::array();
    if (!object.is_object() || !object.contains(key) || !object[key].is_array()) return empty;
    return object[key];
  }
  static bool IsList(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_array();
  }
  // The cash client while its layer is open; the activities send nothing otherwise.
  static RedPacketData* OpenClient() {
    auto* client = RedPacketData::Instance.get();
    return client && client->GetRedPacketEntry() ? client : nullptr;
  }
  // Logs a reply the holder refused whole; answers false for the parser to return.
  static bool Refuse(const char* activity, const char* what) {
    engine::Log::warning(std::string("cash ") + activity + " " + what + " reply is incomplete; nothing changed");
    return false;
  }
  static int Int(const Json& object, const char* key) { return CashReply::IntOf(object, key).value_or(0); }
  static std::string Text(const Json& object, const char* key) { return CashReply::TextOf(object, key).value_or(""); }
};

}  // namespace game
