#pragma once
#include <memory>
#include <string>

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

namespace game {

class MapData;

// The short way into one level's board for scripted runs (--level N) and the board's tests: a
// minimal game scene with the pools, the board camera, the level controller and the board manager,
// without the lobby or the level's start flow. The level-play scene takes its place later.
class BoardPreviewScene {
 public:
  static constexpr const char* kSceneName = "BoardPreview";

  // The level tables from a level file ({"game": header or [headers], "map": [boards]}) or a folder
  // holding LevelData.json and MapData.json; an empty path reads the shipped tables. False with a
  // message when nothing could be read.
  static bool LoadLevels(const std::string& levelFile, std::string& error);
  // Registers the scene; loading it shows level `level` (read from the level tables then).
  static void Register(engine::SceneManager& scenes, int level);
  // Makes the scene's objects now; the level's first board is built on their first frame. The root
  // object, or null (and a message) when the level has no board.
  static engine::GameObject* Build(std::shared_ptr<MapData> level, std::string* error = nullptr);
};

}  // namespace game
