#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// Registers every scene of the game with the scene manager, first scene first.
void registerGameScenes(engine::SceneManager& scenes);

}  // namespace game
