#include "game/cash/services/RedPacketConfig.h"

namespace game {

namespace {
const std::map<int, ModelAPItem>& apItems() {
  static const std::map<int, ModelAPItem> items = {
      {1, {1, 0, 1}},  {2, {2, 1, 4}},  {3, {3, 10, 4}}, {4, {4, 100, 4}}, {5, {5, 10, 5}},   {6, {6, 1, 6}},
      {7, {7, 10, 6}}, {8, {8, 1, 7}},  {9, {9, 20, 7}}, {10, {10, 1, 8}}, {11, {11, 20, 8}},
  };
  return items;
}
}  // namespace

const std::map<int, ModelRedPacketItem>& RedPacketConfig::GetRPItemData() {
  static const std::map<int, ModelRedPacketItem> items = {
      {1, {1, 20, 200000, 0, 0}},
      {2, {2, 30, 300000, 0, 0}},
      {3, {3, 50, 500000, 0, 0}},
  };
  return items;
}

const ModelRedPacketItem* RedPacketConfig::GetRPItemDataXmlDataById(int id) {
  auto it = GetRPItemData().find(id);
  return it == GetRPItemData().end() ? nullptr : &it->second;
}

const ModelAPItem* RedPacketConfig::GetItemDataXmlDataById(int id) {
  if (id < 1) return nullptr;
  const auto& items = apItems();
  auto it = items.find(id);
  return it == items.end() ? &items.rbegin()->second : &it->second;
}

int RedPacketConfig::GetItemDataXmlDataCount() { return static_cast<int>(apItems().size()); }

}  // namespace game
