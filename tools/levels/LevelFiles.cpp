/*
 * Sorts the JSON records of level files into headers and boards, then hands both lists to the
 * level tables. A file whose stem is LevelData or MapData goes to the parser of that table; other
 * files are parsed here and each record is appended by the keys it has. Install belongs after the
 * last Load.
 */
#include "tools/levels/LevelFiles.h"

#include "engine/store/AtomicFile.h"
#include "game/gamedata/MapData.h"

namespace levels {

namespace {

bool IsBoardRecord(const nlohmann::json& record) { return record.contains("board_data") || record.contains("mid"); }

}  // namespace

bool LevelFiles::Load(const std::filesystem::path& file, std::string& error) {
  const auto text = engine::AtomicFile::read(file);
  if (!text) {
    error = "cannot read the file";
    return false;
  }
  const std::string stem = file.stem().string();
  if (stem == "LevelData") return game::PacketGameLevelData::ParseTable(*text, headers, error);
  if (stem == "MapData") return game::PacketGameMapData::ParseTable(*text, boards, error);

  // With exceptions turned off, bad text gives a discarded value instead of a throw.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  // Records taken before a bad one stay in the lists, so a failed Load can leave part of a file
  // behind.
  auto take = [&](const nlohmann::json& record) {
    if (!record.is_object()) return false;
    if (IsBoardRecord(record)) boards.push_back(game::PacketGameMapData::FromJson(record));
    else headers.push_back(game::PacketGameLevelData::FromJson(record));
    return true;
  };
  auto takeAll = [&](const nlohmann::json& value) {
    if (value.is_object()) return take(value);
    if (!value.is_array()) return false;
    for (const auto& r : value)
      if (!take(r)) return false;
    return true;
  };
  bool ok = true;
  if (doc.is_object() && (doc.contains("game") || doc.contains("map"))) {
    if (doc.contains("game")) ok = takeAll(doc["game"]);
    if (ok && doc.contains("map")) ok = takeAll(doc["map"]);
  } else {
    // A lone record must sit under "game" or "map"; a bare object with neither key is refused.
    ok = doc.is_array() && takeAll(doc);
  }
  if (!ok) {
    error = "not a level file: expected level or board records";
    return false;
  }
  return game::MapData::CheckBoardNumbers(headers, boards, error);
}

void LevelFiles::Install() const {
  game::MapData::ReceiveServerGameData(headers);
  game::MapData::ReceiveServerMapData(boards);
}

}  // namespace levels
