#pragma once
#include <map>

#include "game/cash/services/ModelAPItem.h"
#include "game/cash/services/ModelRedPacketItem.h"

namespace game {

// The cash layer's built-in tables: the red-packet items and the value/unit pairs.
class RedPacketConfig {
 public:
  static const std::map<int, ModelRedPacketItem>& GetRPItemData();
  // The item of that id, or none for an id outside the table.
  static const ModelRedPacketItem* GetRPItemDataXmlDataById(int id);
  // The value/unit item of that id (an id past the end gives the last); none below 1.
  static const ModelAPItem* GetItemDataXmlDataById(int id);
  static int GetItemDataXmlDataCount();
};

}  // namespace game
