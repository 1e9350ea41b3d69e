#pragma once
#include "game/foundation/Popup.h"

namespace game {

// The booster-pack popups. Only what the boosters rely on is here so far: the bought mark and
// the item store opening after the close.
class PopupBoosterPack : public Popup {
 public:
  enum class BoosterPackType { CandyPack = 0, Hammer = 1, HBomb = 2, VBomb = 3 };
  const char* typeName() const override { return "PopupBoosterPack"; }
  BoosterPackType boosterPackType = BoosterPackType::CandyPack;

  // The plain preference key that marks a bought pack: "BuyBoosterV2" and the pack's name.
  static std::string BoughtKey(BoosterPackType type);
  void OnPurchaseSuccess();
  void OnEventClose() override;
};

}  // namespace game
