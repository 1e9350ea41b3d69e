#pragma once
#include "engine/core/GameObject.h"
#include "game/foundation/StringDataTable.h"

namespace game {

// Swaps its image's sprite for the selected language's sprite of the same name.
class LocalizingImage : public engine::Component {
 public:
  const char* typeName() const override { return "LocalizingImage"; }
  bool isInit = false;
  LanguageCode setLangCode = LanguageCode::en;

  void Refresh();

 protected:
  void start() override;
  void onEnable() override;
};

}  // namespace game
