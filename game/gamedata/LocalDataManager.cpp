/*
 * Reads table texts from the shipped resources and writes encrypted copies to the persistent data
 * folder. The two directions do not meet: GetTableVersion goes through GetFileContents to the
 * resources, while SaveTableVersion goes through SaveFile to the folder. ExistLocalTableFile looks
 * at the folder only, so its answer says nothing about the shipped text. Failed saves are reported
 * by return value and log, not by exception from the checks here.
 */
#include "game/gamedata/LocalDataManager.h"

#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/store/AtomicFile.h"
#include "game/foundation/vantorra/DataEncryption.h"
#include "game/gamedata/ServerDataTable.h"

namespace game {

std::string LocalDataManager::GetFileContents(const std::string& fileName, bool /*encrypted*/) {
  return engine::Resources::loadText(std::string(C_FOLDER_DATA_ENCRYPT) + "/" + fileName);
}

std::string LocalDataManager::GetLangFileName(engine::SystemLanguage language) {
  return "Lang" + ServerDataTable::GetLangCode(language);
}

// No text gives nullopt silently, as a missing file is an ordinary case; text that is not a JSON
// object gives nullopt with an error in the log.
std::optional<ResPacketCheckTableVersion> LocalDataManager::GetTableVersion() {
  const std::string text = GetFileContents(FILE_NAME_TABLE_VERSION);
  if (text.empty()) return std::nullopt;
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    engine::Log::error("table/" + FILE_NAME_TABLE_VERSION + " is not a JSON object; no local table versions");
    return std::nullopt;
  }
  return ResPacketCheckTableVersion::FromJson(doc);
}

// Does nothing when the version map is missing or empty, so a reply without versions cannot
// replace the saved copy. The caller's object is changed: originalJson is emptied before it is
// serialised.
void LocalDataManager::SaveTableVersion(ResPacketCheckTableVersion& version) {
  if (!version.m_DATA_VERSION || version.m_DATA_VERSION->empty()) return;
  version.originalJson.clear();
  SaveFile(false, FILE_NAME_TABLE_VERSION, version.ToJson().dump());
}

bool LocalDataManager::SaveFile(bool /*resourcesFolder*/, const std::string& fileName, const std::string& json) {
  if (fileName.empty() || json.empty()) return false;
  // The editor-only target (the project's resource folder) does not exist outside the engine's editor.
  const std::filesystem::path& folder = engine::Application::persistentDataPath();
  if (folder.empty()) {
    engine::Log::error("LocalDataManager.SaveFile " + fileName + ": no persistent data folder");
    return false;
  }
  const std::filesystem::path path = folder / fileName;
  const std::string sealed = vantorra::DataEncryption::EncryptString(json);
  // An empty result counts as a failed encryption and must stop here, before the write replaces
  // the old copy.
  if (sealed.empty()) {
    engine::Log::error("LocalDataManager.SaveFile " + fileName + ": could not encrypt; the old copy is kept");
    return false;
  }
  if (!engine::AtomicFile::write(path, sealed)) {
    engine::Log::error("LocalDataManager.SaveFile " + fileName + ": could not write " + path.string());
    return false;
  }
  return true;
}

bool LocalDataManager::ExistLocalTableFile(const std::string& tableName) {
  static const std::map<std::string, std::string> files = {
      {"coin", FILE_NAME_TABLE_SPEC_COIN},  {"item", FILE_NAME_TABLE_SPEC_ITEM}, {"option", FILE_NAME_TABLE_OPTION},
      {"game", FILE_NAME_TABLE_LEVEL_DATA}, {"map", FILE_NAME_TABLE_MAP_DATA},
  };
  auto it = files.find(tableName);
  if (it == files.end()) return false;
  // The error_code overload makes a file system error read as "does not exist" instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::exists(engine::Application::persistentDataPath() / it->second, ec);
}

// Cuts the last four characters whatever they are: "Coin.txt" gives "Coin". Names under five
// characters would have nothing left and give "".
std::string LocalDataManager::RemoveFileNameExtension(const std::string& fileName) {
  return fileName.size() < 5 ? std::string() : fileName.substr(0, fileName.size() - 4);
}

}  // namespace game
