#pragma once
#include <cstdint>

#include "engine/core/Object.h"

namespace game {

class GameMain;

// A board routine's claim that the player waits and nothing falls while it works (a crow turn, a
// slime breeding, a pastry bag's shot): the first claim clears GameMain.isPlaying and sets isLockDrop,
// and only the last claim given back restores them, so routines that overlap do not release each
// other's hold. A claim is given back at most once, and one taken before a level start (Reset) no
// longer counts after it.
class PlayHold {
 public:
  PlayHold() = default;
  PlayHold(const PlayHold&) = delete;
  PlayHold& operator=(const PlayHold&) = delete;
  ~PlayHold() { Lower(); }

  void Raise();
  bool Lower();
  bool held() const;
  // Claims standing for the current level start of the current level controller.
  static int Count();

 private:
  engine::Ref<GameMain> owner_;
  uint64_t epoch_ = 0;
  bool held_ = false;
};

}  // namespace game
