/*
 * Converts coin-offer records to and from JSON, with a local reader for the fractional fields that
 * takes both numbers and numeric texts.
 */
#include "game/gamedata/PacketDataSpecCoin.h"

#include <cmath>

#include "game/gamedata/LevelText.h"
#include "game/gamedata/PacketRecordArray.h"

namespace game {

namespace {
// Prices may come as numbers or numeric texts; anything else reads 0.
float JsonFloat(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  // A missing key reads as 0, just like a value of the wrong type.
  if (it == record.end()) return 0;
  double d = 0;
  if (it->is_number()) {
    d = it->get<double>();
  } else if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    char* end = nullptr;
    d = std::strtod(s.c_str(), &end);
    // The whole text must be numeric: "1.5" gives 1.5, while "1.5a" stops before its end and gives
    // 0. An empty text needs its own test, since its end pointer already equals the end of the
    // text.
    if (s.empty() || end != s.c_str() + s.size()) d = 0;
  }
  // strtod accepts "inf" and "nan" and turns "1e999" into infinity; these become 0 here.
  return std::isfinite(d) ? static_cast<float>(d) : 0.0f;
}
}  // namespace

PacketDataSpecCoin PacketDataSpecCoin::FromJson(const nlohmann::json& record) {
  PacketDataSpecCoin p;
  p.coin = LevelText::JsonInt(record, "coin");
  p.lid = LevelText::JsonInt(record, "lid");
  p.mark = LevelText::JsonInt(record, "mark");
  p.price = JsonFloat(record, "price");
  p.rate = JsonFloat(record, "rate");
  p.view = LevelText::JsonInt(record, "view");
  p.secret_sale_add = LevelText::JsonInt(record, "secret_sale_add");
  p.coin_shop_add = LevelText::JsonInt(record, "coin_shop_add");
  return p;
}

nlohmann::ordered_json PacketDataSpecCoin::ToJson() const {
  // ordered_json keeps this insertion order in the output, where plain json would sort the keys.
  return {{"coin", coin},
          {"lid", lid},
          {"mark", mark},
          {"price", price},
          {"rate", rate},
          {"view", view},
          {"secret_sale_add", secret_sale_add},
          {"coin_shop_add", coin_shop_add}};
}

bool PacketDataSpecCoin::ParseTable(const std::string& text, std::vector<PacketDataSpecCoin>& out, std::string& error) {
  return PacketRecordArray::Parse<PacketDataSpecCoin>(text, out, error);
}

}  // namespace game
