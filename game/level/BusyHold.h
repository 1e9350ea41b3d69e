#pragma once
#include <cstdint>

#include "engine/core/Object.h"

namespace game {

class GameMain;

// One piece's claim on a busy counter of GameMain. It is given back at most once, and only to the
// level controller and the level start (Reset) it was taken from, so a piece that outlives a Reset
// or is destroyed while holding can never push a counter of the next level below zero.
class BusyHold {
 public:
  using Counter = int GameMain::*;

  BusyHold() = default;
  BusyHold(const BusyHold&) = delete;
  BusyHold& operator=(const BusyHold&) = delete;
  // A claim still held when its holder goes is given back then.
  ~BusyHold() { Lower(); }

  // Takes the claim unless it is held already for the current level start; nothing without a level
  // controller.
  void Raise(Counter counter);
  // Gives the claim back; false when none was held.
  bool Lower();
  // Held for the current level start of the current level controller.
  bool held() const;

 private:
  engine::Ref<GameMain> owner_;
  uint64_t epoch_ = 0;
  Counter counter_ = nullptr;
  bool held_ = false;
};

}  // namespace game
