#include "game/board/combos/DropLockHold.h"

#include "game/level/GameMain.h"

namespace game {

bool DropLockHold::Current(const GameMain* gm, uint64_t epoch) {
  return gm && owner_.get() == gm && ownerEpoch_ == epoch && epoch == gm->ResetEpoch();
}

int DropLockHold::Holders() {
  GameMain* gm = GameMain::main.get();
  return gm && Current(gm, gm->ResetEpoch()) ? holders_ : 0;
}

void DropLockHold::Raise() {
  GameMain* gm = GameMain::main.get();
  if (!gm) return;
  if (held_ && Current(gm, epoch_)) return;
  // The count restarts with every level start: claims from before it are never given back to it.
  if (!Current(gm, gm->ResetEpoch())) {
    owner_ = gm;
    ownerEpoch_ = gm->ResetEpoch();
    holders_ = 0;
  }
  epoch_ = ownerEpoch_;
  held_ = true;
  ++holders_;
  gm->isLockDrop = true;
}

void DropLockHold::Lower() {
  if (!held_) return;
  held_ = false;
  GameMain* gm = GameMain::main.get();
  if (!Current(gm, epoch_) || holders_ <= 0) return;
  if (--holders_ == 0) gm->isLockDrop = false;
}

}  // namespace game
