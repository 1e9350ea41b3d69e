#pragma once

namespace game {

// The scene kinds the game switches between.
enum class SceneType { None = -1, FirstLoad = 0, Title = 1, Lobby = 2, Game = 3, MapTool = 4, LevelTestTool = 5 };

}  // namespace game
