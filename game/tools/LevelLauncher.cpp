#include "game/tools/LevelLauncher.h"

#include "engine/Engine.h"
#include "game/GameScenes.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/foundation/SceneFirstLoad.h"
#include "game/level/LevelTables.h"

namespace game {

namespace {

// The level's scene would otherwise run on, showing nothing.
bool HasBoard(int level) {
  auto it = MapData::dicArrayServerMapData.find(level);
  if (it == MapData::dicArrayServerMapData.end()) return false;
  for (const auto& record : it->second)
    if (record) return true;
  return false;
}

// "there is no level 41 (the level tables hold levels 1 to 40)"
std::string NoSuchLevel(int level) {
  const auto& levels = MapData::dicServerGameData;
  std::string text = "there is no level " + std::to_string(level);
  if (levels.empty()) return text + " (the level tables hold no levels)";
  const int first = levels.begin()->first, last = levels.rbegin()->first;
  if (first == last) return text + " (the level tables hold only level " + std::to_string(first) + ")";
  return text + " (the level tables hold levels " + std::to_string(first) + " to " + std::to_string(last) + ")";
}

}  // namespace

bool LevelLauncher::Start(engine::Engine& engine, int level, const std::string& levelFile, std::string& error) {
  registerGameScenes(engine.scenes());
  if (!LevelTables::Load(levelFile, error)) return false;
  // The game's start-up load would put the shipped tables back over the level file's.
  if (!levelFile.empty()) ServerDataTable::Instance()->KeepLevelTables();
  if (!MapData::dicServerGameData.count(level)) {
    error = NoSuchLevel(level);
    return false;
  }
  if (!HasBoard(level)) {
    error = "level " + std::to_string(level) + " has no board in the level tables";
    return false;
  }
  // The first scene's managers and popup layer, then the level's game scene instead of the lobby.
  SceneFirstLoad::startLevel = level;
  engine.scenes().loadSceneAsync(engine.scenes().sceneNameAt(0), engine::LoadSceneMode::Single);
  return true;
}

void LevelLauncher::StartGame(engine::Engine& engine) {
  registerGameScenes(engine.scenes());
  engine.scenes().loadSceneAsync(engine.scenes().sceneNameAt(0), engine::LoadSceneMode::Single);
}

}  // namespace game
