/*
 * Turns a store value into its market word, with the default branch catching every value not
 * listed.
 */
#include "game/gamedata/NetCommonData.h"

namespace game {

std::string NetCommonData::GetStoreMarket(StoreMarket market) {
  switch (market) {
    case StoreMarket::AppStore:
      return "ios";
    case StoreMarket::AmazonStore:
      return "amazon";
    case StoreMarket::OneStore:
      return "onestore";
    default:
      return "android";
  }
}

}  // namespace game
