/*
 * Reads level headers and board records from one of three sources and hands them to the game's
 * data. Load picks the source from the path. Folder and file loading both finish parsing before
 * they pass anything on, so a failure there leaves the current tables as they were and explains
 * itself in error.
 */
#include "game/level/LevelTables.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/store/AtomicFile.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"
#include "game/gamedata/ServerDataTable.h"

namespace game {

namespace {

bool LoadFolder(const std::filesystem::path& dir, std::string& error) {
  auto levels = engine::AtomicFile::read(dir / "LevelData.json");
  // The second file is read only if the first was, and one message covers either being absent.
  auto boards = levels ? engine::AtomicFile::read(dir / "MapData.json") : std::nullopt;
  if (!levels || !boards) {
    error = dir.string() + " has no LevelData.json and MapData.json";
    return false;
  }
  std::vector<PacketGameLevelData> headers;
  std::vector<PacketGameMapData> records;
  // The table readers do not know which file they read.
  if (!PacketGameLevelData::ParseTable(*levels, headers, error)) {
    error = (dir / "LevelData.json").string() + ": " + error;
    return false;
  }
  if (!PacketGameMapData::ParseTable(*boards, records, error)) {
    error = (dir / "MapData.json").string() + ": " + error;
    return false;
  }
  MapData::ReceiveServerGameData(headers);
  MapData::ReceiveServerMapData(records);
  return true;
}

bool LoadLevelFile(const std::filesystem::path& file, std::string& error) {
  auto text = engine::AtomicFile::read(file);
  if (!text) {
    error = "cannot read " + file.string();
    return false;
  }
  // With exceptions off, bad JSON comes back as a discarded value, which the next test catches.
  // That test also guarantees both keys, which indexing a const document requires.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("game") || !doc.contains("map")) {
    error = file.string() + " is not a level file ({\"game\": ..., \"map\": [...]})";
    return false;
  }
  std::vector<PacketGameLevelData> headers;
  std::vector<PacketGameMapData> records;
  // Accepts a single object or an array of them; other values are skipped, so a list of only
  // numbers ends in the empty check below.
  auto each = [](const nlohmann::json& v, auto fn) {
    if (v.is_object())
      fn(v);
    else if (v.is_array())
      for (const auto& r : v)
        if (r.is_object()) fn(r);
  };
  each(doc["game"], [&](const nlohmann::json& r) { headers.push_back(PacketGameLevelData::FromJson(r)); });
  each(doc["map"], [&](const nlohmann::json& r) { records.push_back(PacketGameMapData::FromJson(r)); });
  if (headers.empty() || records.empty()) {
    error = file.string() + " holds no level header or no board";
    return false;
  }
  // Headers and boards must agree before either is handed over.
  if (!MapData::CheckBoardNumbers(headers, records, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  MapData::ReceiveServerGameData(headers);
  MapData::ReceiveServerMapData(records);
  return true;
}

}  // namespace

bool LevelTables::Load(const std::string& levelFile, std::string& error) {
  if (levelFile.empty()) {
    ServerDataTable* tables = ServerDataTable::Instance();
    // Boards are not attempted once the headers fail.
    if (!tables->LoadGameLevelDataFromLocalFile() || !tables->LoadGameMapDataFromLocalFile()) {
      error = "the shipped level tables (table/LevelData, table/MapData) are not there; give --level-file FILE";
      return false;
    }
    return true;
  }
  const std::filesystem::path path(levelFile);
  std::error_code ec;
  // The error code keeps a missing path from throwing: it counts as no folder, and LoadLevelFile
  // then reports that it cannot be read.
  return std::filesystem::is_directory(path, ec) ? LoadFolder(path, error) : LoadLevelFile(path, error);
}

}  // namespace game
