#include "game/level/BusyHold.h"

#include <algorithm>

#include "game/level/GameMain.h"

namespace game {

void BusyHold::Raise(Counter counter) {
  if (held_) return;
  GameMain* gm = GameMain::main.get();
  if (!gm) return;
  owner_ = gm;
  epoch_ = gm->ResetEpoch();
  counter_ = counter;
  held_ = true;
  ++(gm->*counter);
}

bool BusyHold::Lower() {
  if (!held_) return false;
  held_ = false;
  GameMain* gm = owner_.get();
  owner_.reset();
  if (gm && gm->ResetEpoch() == epoch_) gm->*counter_ = std::max(0, gm->*counter_ - 1);
  return true;
}

}  // namespace game
