#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// Reads a table text that is a JSON array of records; nothing is added unless the whole text reads.
class PacketRecordArray {
 public:
  static bool Records(const std::string& text, std::vector<nlohmann::json>& out, std::string& error);

  template <class T>
  static bool Parse(const std::string& text, std::vector<T>& out, std::string& error) {
    std::vector<nlohmann::json> records;
    if (!Records(text, records, error)) return false;
    for (const auto& r : records) out.push_back(T::FromJson(r));
    return true;
  }
  template <class T>
  static std::vector<T> FromArray(const nlohmann::json& array) {
    std::vector<T> out;
    if (!array.is_array()) return out;
    for (const auto& r : array)
      if (r.is_object()) out.push_back(T::FromJson(r));
    return out;
  }
  template <class T>
  static nlohmann::ordered_json ToArray(const std::vector<T>& records) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& r : records) out.push_back(nlohmann::ordered_json(r.ToJson()));
    return out;
  }
};

}  // namespace game
