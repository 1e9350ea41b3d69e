/*
 * Maps one item shop product between a JSON object and its fields, under the same names in both
 * directions. The two lists are written by hand, so a new field has to be added to the class, to
 * FromJson and to ToJson to survive a round trip.
 */
#include "game/gamedata/PacketDataSpecItemData.h"

#include "game/gamedata/LevelText.h"

namespace game {

// Each value is read through the LevelText helpers, so they alone decide how a missing or oddly
// typed value is read.
PacketDataSpecItemData PacketDataSpecItemData::FromJson(const nlohmann::json& record) {
  PacketDataSpecItemData p;
  p.description = LevelText::JsonText(record, "description");
  p.iid = LevelText::JsonInt(record, "iid");
  p.iid_seq = LevelText::JsonInt(record, "iid_seq");
  p.item_name = LevelText::JsonText(record, "item_name");
  p.item_type = LevelText::JsonInt(record, "item_type");
  p.mark = LevelText::JsonInt(record, "mark");
  p.message = LevelText::JsonText(record, "message");
  p.normal_cnt = LevelText::JsonInt(record, "normal_cnt");
  p.normal_price = LevelText::JsonInt(record, "normal_price");
  p.onsale = LevelText::JsonInt(record, "onsale");
  p.price_type = LevelText::JsonInt(record, "price_type");
  p.sale_cnt = LevelText::JsonInt(record, "sale_cnt");
  p.sale_price = LevelText::JsonInt(record, "sale_price");
  p.sale_rate = LevelText::JsonInt(record, "sale_rate");
  p.unlock_level = LevelText::JsonInt(record, "unlock_level");
  p.unlock_point = LevelText::JsonInt(record, "unlock_point");
  p.use = LevelText::JsonInt(record, "use");
  return p;
}

// Each pair starts with a string, which makes nlohmann build an object from the braces;
// ordered_json keeps the keys in the order listed here.
nlohmann::ordered_json PacketDataSpecItemData::ToJson() const {
  return {{"description", description},
          {"iid", iid},
          {"iid_seq", iid_seq},
          {"item_name", item_name},
          {"item_type", item_type},
          {"mark", mark},
          {"message", message},
          {"normal_cnt", normal_cnt},
          {"normal_price", normal_price},
          {"onsale", onsale},
          {"price_type", price_type},
          {"sale_cnt", sale_cnt},
          {"sale_price", sale_price},
          {"sale_rate", sale_rate},
          {"unlock_level", unlock_level},
          {"unlock_point", unlock_point},
          {"use", use}};
}

}  // namespace game
