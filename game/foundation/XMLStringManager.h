#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/StringDataTable.h"

namespace game {

// The string table "Table/StrIndex" of the selected language, and that language's localised sprites.
class XMLStringManager : public MonoSingleton<XMLStringManager> {
 public:
  const char* typeName() const override { return "XMLStringManager"; }

  // Absent until a language other than en has been selected.
  std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> dicLocalizeAtlas;
  std::vector<std::string> FontListByLanguageCode;
  bool isInit = false;
  LanguageCode SelectedLanguageCode = LanguageCode::en;
  StringDataTable Table;

  void LoadData(LanguageCode newLangCode, bool firstLoad);
  std::string GetString(const std::string& index) const;
  // The localised sprite of that name, or null.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& imageName) const;
  // The sprite folder of a language's localised images.
  static std::string AtlasFolder(LanguageCode lang);

 protected:
  void awake() override;

 private:
  engine::Routine RefreshRoutine(LanguageCode newLangCode, bool firstLoad);
  void LoadAtlas(LanguageCode lang);
};

}  // namespace game
