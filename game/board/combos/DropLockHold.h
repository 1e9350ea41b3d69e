#pragma once
#include <cstdint>

#include "engine/core/Object.h"

namespace game {

class GameMain;

// One effect's claim on GameMain.isLockDrop (no candy falls anywhere while it is set). The flag
// stays set while any claim is held, so the first of two overlapping effects to end no longer lets
// candies fall in under the other. Claims taken before a level start count no more after it.
class DropLockHold {
 public:
  DropLockHold() = default;
  DropLockHold(const DropLockHold&) = delete;
  DropLockHold& operator=(const DropLockHold&) = delete;
  ~DropLockHold() { Lower(); }

  void Raise();
  void Lower();
  bool held() const { return held_; }
  // Claims held now for the current level start.
  static int Holders();

 private:
  static bool Current(const GameMain* gm, uint64_t epoch);

  static inline engine::Ref<GameMain> owner_;
  static inline uint64_t ownerEpoch_ = 0;
  static inline int holders_ = 0;
  uint64_t epoch_ = 0;
  bool held_ = false;
};

}  // namespace game
