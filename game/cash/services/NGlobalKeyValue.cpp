/*
 * Parses each XML table once into a cache of documents, copies its records into plain maps, and
 * converts single fields to numbers with a fallback. GetXmlData loads the table itself, so callers
 * need no separate load call.
 */
#include "game/cash/services/NGlobalKeyValue.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace game {

void NGlobalKeyValue::LoadDataXml(const std::string& tableName) {
  if (auto cached = LoadFormXmlDic.find(tableName); cached != LoadFormXmlDic.end()) {
    curXmlDoc = cached->second;
    return;
  }
  auto text = engine::Resources::tryLoadText("Config/" + tableName);
  if (!text) return;
  auto doc = std::make_shared<pugi::xml_document>();
  auto parsed = doc->load_string(text->c_str());
  // A parse error is only logged. The document is cached all the same, so the table is not parsed
  // again before Reset.
  if (!parsed) engine::Log::warning("Config/" + tableName + ": " + parsed.description());
  LoadFormXmlDic[tableName] = doc;
  curXmlDoc = doc;
}

std::vector<NGlobalKeyValue::Record> NGlobalKeyValue::GetXmlData(const std::string& tableName) {
  std::vector<Record> records;
  LoadDataXml(tableName);
  auto found = LoadFormXmlDic.find(tableName);
  if (found == LoadFormXmlDic.end()) return records;
  // When the root element does not bear the table's name, pugixml returns an empty node and the
  // loop has nothing to visit.
  for (pugi::xml_node record : found->second->child(tableName.c_str()).children()) {
    if (record.type() != pugi::node_element) continue;
    Record fields;
    // The type check skips comments and loose text. If a record repeats a field name, the last one
    // wins.
    for (pugi::xml_node field : record.children())
      if (field.type() == pugi::node_element) fields[field.name()] = field.text().get();
    records.push_back(std::move(fields));
  }
  return records;
}

namespace {
template <class T>
T parseOr(const NGlobalKeyValue::Record& record, const std::string& key, T def) {
  auto it = record.find(key);
  if (it == record.end()) return def;
  const std::string& s = it->second;
  T out{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be a number that fits the type. As an int, "12" gives 12, while "12px", "
  // 12", "2.5", an empty text and an overflowing number give the default.
  return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? out : def;
}
}  // namespace

int NGlobalKeyValue::GetIntDataByKey(const Record& record, const std::string& key, int def) {
  return parseOr<int>(record, key, def);
}
float NGlobalKeyValue::GetFloatDataByKey(const Record& record, const std::string& key, int def) {
  return parseOr<float>(record, key, static_cast<float>(def));
}
double NGlobalKeyValue::GetDoubleDataByKey(const Record& record, const std::string& key, int def) {
  return parseOr<double>(record, key, static_cast<double>(def));
}

void NGlobalKeyValue::Reset() {
  LoadFormXmlDic.clear();
  curXmlDoc.reset();
}

}  // namespace game
