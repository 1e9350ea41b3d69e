#pragma once
#include <optional>
#include <string>

#include "engine/core/Device.h"
#include "game/gamedata/ResPacketCheckTableVersion.h"

namespace game {

// The data-table texts: read from the shipped resources "table/", copies of downloaded tables saved
// encrypted to the persistent data folder (and never read back).
class LocalDataManager {
 public:
  static inline const std::string FILE_NAME_TABLE_VERSION = "TableVersion";
  static inline const std::string FILE_NAME_TABLE_SPEC_COIN = "SpecCoin";
  static inline const std::string FILE_NAME_TABLE_SPEC_ITEM = "SpecItem";
  static inline const std::string FILE_NAME_TABLE_OPTION = "Option";
  static inline const std::string FILE_NAME_TABLE_LEVEL_DATA = "LevelData";
  static inline const std::string FILE_NAME_TABLE_MAP_DATA = "MapData";
  static constexpr const char* C_FOLDER_DATA_ENCRYPT = "table";

  // The shipped text, "" when there is none. The flag is not used: saved copies are never read.
  static std::string GetFileContents(const std::string& fileName, bool encrypted = false);
  static std::string GetLangFileName(engine::SystemLanguage language);

  static std::optional<ResPacketCheckTableVersion> GetTableVersion();
  static void SaveTableVersion(ResPacketCheckTableVersion& version);

  // Writes the text encrypted under the install's key, replacing an older copy atomically.
  // False (logged) when nothing was written.
  static bool SaveFile(bool resourcesFolder, const std::string& fileName, const std::string& json);
  // "coin", "item", "option", "game", "map": whether that table's saved copy exists.
  static bool ExistLocalTableFile(const std::string& tableName);
  static std::string RemoveFileNameExtension(const std::string& fileName);
};

}  // namespace game
