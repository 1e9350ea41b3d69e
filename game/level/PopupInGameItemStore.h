#pragma once
#include <vector>

#include "game/foundation/Popup.h"
#include "game/level/Booster.h"

namespace engine {
class Text;
}

namespace game {

class ItemsInGameStore;

// The in-level item store: one row per shop pack of a booster, bought with coins; the items fly to
// the booster's button and count when they land.
class PopupInGameItemStore : public Popup {
 public:
  const char* typeName() const override { return "PopupInGameItemStore"; }

  std::vector<ItemsInGameStore*> listItems;
  ItemsInGameStore* ObjBaseItem = nullptr;
  engine::Text* TextTitle = nullptr;
  engine::Text* TextDesc = nullptr;
  Booster::BoosterType boosterType = Booster::BoosterType::Hammer;

  void SetPopup(Booster::BoosterType type, bool isTutorial);
  void OnEventClose() override;
  void Caching() {}

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
