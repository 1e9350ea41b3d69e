#pragma once
#include <string>
#include <vector>

#include "game/foundation/MonoSingleton.h"

namespace game {

// Where a real-money store connection would be. This edition has none: products are earned with
// rewarded advertisements, so nothing here is ever initialised or owned.
class IAPManager : public MonoSingleton<IAPManager> {
 public:
  enum class StoreProductType {
    Coin1 = 0,
    Coin2 = 1,
    Coin3 = 2,
    Coin4 = 3,
    Coin5 = 4,
    StarterPack = 5,
    BoosterPackBomb = 6,
    BoosterPackHBomb = 7,
    BoosterPackHammer = 8,
    BoosterPackVBomb = 9,
    NewBiew = 10,
    PeriodEventChristmasPack = 11,
  };
  const char* typeName() const override { return "IAPManager"; }

  static inline const std::vector<std::string> productIds = {
      "com.gem.50gold", "com.gem.115gold", "com.gem.175gold", "com.gem.250gold", "com.gem.500gold", "com.gem.gb",
      "com.gem.hb",     "com.gem.mh",      "com.gem.vb",      "com.gem.new",     "com.gem.vip"};

  static std::string NameOf(StoreProductType type);
  bool IsInitialized() const { return false; }
  bool isSubscribedOwned() const { return false; }
  void RestorePurchases() {}
  void OnTransactionsRestored(bool) {}
  static bool IOSCanMakePayments() { return true; }
  // A blank between a leading currency sign and the first digit ("$0.99" -> "$ 0.99").
  static std::string GetPrettyLocalizedPriceString(const std::string& price);
};

}  // namespace game
