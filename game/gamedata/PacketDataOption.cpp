#include "game/gamedata/PacketDataOption.h"

#include "game/gamedata/PacketRecordArray.h"

namespace game {

namespace {
// Option values are texts; a number in their place is kept as its decimal text.
std::string ValueText(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return {};
}
}  // namespace

PacketDataOption PacketDataOption::FromJson(const nlohmann::json& record) {
  PacketDataOption p;
  p.option_id = ValueText(record, "option_id");
  p.option_value = ValueText(record, "option_value");
  return p;
}

bool PacketDataOption::ParseTable(const std::string& text, std::vector<PacketDataOption>& out, std::string& error) {
  return PacketRecordArray::Parse<PacketDataOption>(text, out, error);
}

}  // namespace game
