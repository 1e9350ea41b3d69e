#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace game {

// The short way into one level for `--level N`, the scripted player and the bot: registers the game's
// scenes, reads the level tables (the shipped ones, or a level file or folder) and goes from the first
// scene straight to the level's game scene, without the lobby. False with a message when the level cannot be played.
class LevelLauncher {
 public:
  static bool Start(engine::Engine& engine, int level, const std::string& levelFile, std::string& error);
  // The game's own start (its first scene, then the lobby), for scripts that play from the lobby.
  static void StartGame(engine::Engine& engine);
};

}  // namespace game
