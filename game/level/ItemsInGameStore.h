#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/gamedata/PacketDataSpecItemData.h"
#include "game/level/Booster.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// One pack row of the in-level item store: the booster's icon, how many, the price (the sale price
// when on sale), a label and a discount when the record has them, and the buy button.
class ItemsInGameStore : public engine::Component {
 public:
  const char* typeName() const override { return "ItemsInGameStore"; }

  Booster::BoosterType boosterType = Booster::BoosterType::Hammer;
  engine::Button* ButtonBuy = nullptr;
  int buyingItemListIndex = 0;
  int itemCount = 0;
  // Empty (iid 0) until a record is set.
  PacketDataSpecItemData itemData;
  int itemPrice = 0;
  engine::GameObject* ObjLabelEffect = nullptr;
  std::vector<engine::GameObject*> ObjsBoosterIcon;
  std::vector<engine::GameObject*> ObjsMark;
  std::vector<engine::GameObject*> ObjsMarkBG;
  engine::Text* TextCost = nullptr;
  engine::Text* TextCount = nullptr;
  engine::Text* TextDiscount = nullptr;
  engine::Text* textPopular = nullptr;
  engine::Text* textBest = nullptr;

  void SetItem(const PacketDataSpecItemData& data, Booster::BoosterType type, int listIndex);
  void OnPressBuyItem();
  bool HasItem() const { return itemData.iid != 0; }
  // The price and count the pack sells at now.
  static int PriceOf(const PacketDataSpecItemData& data) { return data.onsale == 1 ? data.sale_price : data.normal_price; }
  static int CountOf(const PacketDataSpecItemData& data) { return data.onsale == 1 ? data.sale_cnt : data.normal_cnt; }
};

}  // namespace game
