/*
 * Turns product types into names and spaces price strings for display, without touching any state.
 */
#include "game/lobby/IAPManager.h"

#include <cctype>

namespace game {

std::string IAPManager::NameOf(StoreProductType type) {
  static const char* const names[] = {"Coin1",           "Coin2",           "Coin3",
                                      "Coin4",           "Coin5",           "StarterPack",
                                      "BoosterPackBomb", "BoosterPackHBomb", "BoosterPackHammer",
                                      "BoosterPackVBomb", "NewBiew",        "PeriodEventChristmasPack"};
  int i = static_cast<int>(type);
  // The table follows the enum order, so value 5 gives StarterPack; a value outside it, such as
  // 12, comes back as the text "12".
  return i >= 0 && i < 12 ? names[i] : std::to_string(i);
}

std::string IAPManager::GetPrettyLocalizedPriceString(const std::string& price) {
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  // The blank goes in only after a one-byte sign directly before a digit: "0.99" and "US$1" return
  // unchanged.
  if (price.size() < 2 || digit(price[0]) || !digit(price[1])) return price;
  return price.substr(0, 1) + " " + price.substr(1);
}

}  // namespace game
