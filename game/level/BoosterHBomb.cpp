/*
 * Sets the booster's kind, then leaves selecting, cancelling and firing to the targeted flow
 * shared through Booster.
 */
#include "game/level/BoosterHBomb.h"

namespace game {

void BoosterHBomb::ForceStart() {
  boosterType = BoosterType::HBomb;
  Booster::ForceStart();
}

void BoosterHBomb::UseBooster(bool /*isTutorial*/) { SelectTargeted(SFXIndex::GameItemButtonClickCandyBomb, "HBombGuide"); }

void BoosterHBomb::CancelBooster() { CancelTargeted(); }

}  // namespace game
