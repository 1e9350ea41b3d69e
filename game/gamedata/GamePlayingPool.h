#pragma once
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// Where board-group outline effects go back when a group is reset. The named pools are wired in by
// the pool manager (pool "GamePlaying"); until then an effect is simply destroyed.
class GamePlayingPool {
 public:
  static std::function<void(engine::GameObject*)> despawn;
  static void Despawn(engine::GameObject* effect);
};

}  // namespace game
