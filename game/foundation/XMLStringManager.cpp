/*
 * Keeps the string table and the localised sprites in step with the selected language. LoadData
 * swaps the table at once, then leaves the sprites to a routine that runs only when the language
 * changes. Lookups read whichever table and atlas are current.
 */
#include "game/foundation/XMLStringManager.h"

#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Resources.h"
#include "game/foundation/LocalizingImage.h"
#include "game/foundation/LocalizingText.h"
#include "game/lobby/UIManager.h"

namespace game {

// English is already the selected code by default, so this loads the table but starts no routine,
// and dicLocalizeAtlas stays absent.
void XMLStringManager::awake() {
  MonoSingleton<XMLStringManager>::awake();
  LoadData(LanguageCode::en, true);
}

void XMLStringManager::LoadData(LanguageCode newLangCode, bool firstLoad) {
  bool changed = newLangCode != SelectedLanguageCode;
  // isInit forces the first table load even when the language is unchanged; later calls with the
  // same language do nothing more.
  if (changed || !isInit) {
    Table = StringDataTable();
    Table.Load("Table/StrIndex", newLangCode);
  }
  SelectedLanguageCode = newLangCode;
  isInit = true;
  if (changed) startRoutine(RefreshRoutine(newLangCode, firstLoad));
}

// An unknown index gives an empty string.
std::string XMLStringManager::GetString(const std::string& index) const {
  StringData d;
  return Table.LookupData(index, d) ? d.m_strData : std::string();
}

// Only the part after the last "/" is looked up, so "folder/button" finds "button"; without a
// slash, npos + 1 wraps to 0 and the whole name is used.
std::shared_ptr<engine::Sprite> XMLStringManager::GetSprite(const std::string& imageName) const {
  if (!dicLocalizeAtlas) return nullptr;
  // Sprites of a language folder carry the folder in their name; the table keys the plain name.
  std::string key = imageName.substr(imageName.find_last_of('/') + 1);
  auto it = dicLocalizeAtlas->find(key);
  return it == dicLocalizeAtlas->end() ? nullptr : it->second;
}

std::string XMLStringManager::AtlasFolder(LanguageCode lang) {
  return std::string("AtlasLocalizeImage/AtlasLocalize_") + LanguageCodeName(lang);
}

void XMLStringManager::LoadAtlas(LanguageCode lang) {
  std::map<std::string, std::shared_ptr<engine::Sprite>> atlas;
  const std::string folder = AtlasFolder(lang);
  for (const auto& root : engine::Resources::roots()) {
    std::error_code ec;
    // With ec passed, a root that lacks this folder yields an empty range instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(root / "sprites" / folder, ec)) {
      if (entry.path().extension() != ".png") continue;
      std::string name = entry.path().stem().string();
      // Earlier roots win.
      if (!atlas.count(name)) atlas[name] = engine::Sprites::load(folder + "/" + name);
    }
  }
  // The finished map replaces the old one whole, so no sprite of the previous language remains in
  // it.
  dicLocalizeAtlas = std::move(atlas);
}

engine::Routine XMLStringManager::RefreshRoutine(LanguageCode newLangCode, bool firstLoad) {
  if (!firstLoad) {
    UIManager::Instance()->ShowLoading();
    // Gives up one frame after the loading display is requested, because LoadAtlas then runs
    // without a pause.
    co_await engine::nextFrame();
  }
  LoadAtlas(newLangCode);
  if (firstLoad) co_return;
  auto& world = engine::World::current();
  for (auto* t : world.findObjectsOfType<LocalizingText>()) t->Refresh();
  for (auto* i : world.findObjectsOfType<LocalizingImage>()) i->Refresh();
  UIManager::Instance()->HideLoading();
}

}  // namespace game
