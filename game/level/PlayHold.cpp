#include "game/level/PlayHold.h"

#include "game/level/GameMain.h"

namespace game {

namespace {

struct Claims {
  engine::Ref<GameMain> owner;
  uint64_t epoch = 0;
  int count = 0;
};

// The standing claims of one level start of one level controller; any other reads as none.
Claims& Current(GameMain* gm) {
  static Claims claims;
  if (claims.owner.get() != gm || claims.epoch != gm->ResetEpoch()) claims = Claims{gm, gm->ResetEpoch(), 0};
  return claims;
}

}  // namespace

void PlayHold::Raise() {
  GameMain* gm = GameMain::main.get();
  if (held() || !gm) return;
  held_ = true;
  owner_ = gm;
  epoch_ = gm->ResetEpoch();
  ++Current(gm).count;
  gm->isPlaying = false;
  gm->isLockDrop = true;
}

bool PlayHold::held() const {
  GameMain* gm = owner_.get();
  return held_ && gm && gm == GameMain::main.get() && epoch_ == gm->ResetEpoch();
}

bool PlayHold::Lower() {
  if (!held_) return false;
  const bool counts = held();
  held_ = false;
  GameMain* gm = owner_.get();
  owner_.reset();
  if (!counts) return true;
  Claims& claims = Current(gm);
  if (claims.count > 0 && --claims.count == 0) {
    gm->isLockDrop = false;
    // A level decided meanwhile stays stopped.
    if (!gm->isGameResult) gm->isPlaying = true;
  }
  return true;
}

int PlayHold::Count() {
  GameMain* gm = GameMain::main.get();
  return gm ? Current(gm).count : 0;
}

}  // namespace game
