#include "game/level/BusyHold.h"

#include <algorithm>

#include "game/level/GameMain.h"

namespace game {

void BusyHold::Raise(Counter counter) {
  GameMain* gm = GameMain::main.get();
  // A claim on this level's counters is not taken twice; one left from before a Reset (or from
  // another level controller) no longer counts, so it is taken afresh.
  if (held_ && gm && owner_.get() == gm && epoch_ == gm->ResetEpoch()) return;
  held_ = false;
  owner_.reset();
  if (!gm) return;
  owner_ = gm;
  epoch_ = gm->ResetEpoch();
  counter_ = counter;
  held_ = true;
  ++(gm->*counter);
}

bool BusyHold::held() const {
  GameMain* gm = owner_.get();
  return held_ && gm && gm == GameMain::main.get() && epoch_ == gm->ResetEpoch();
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
