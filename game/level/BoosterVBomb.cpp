/*
 * Sets the booster's kind, then leaves selecting, cancelling and firing to the targeted flow
 * shared through Booster.
 */
#include "game/level/BoosterVBomb.h"

namespace game {

void BoosterVBomb::ForceStart() {
  boosterType = BoosterType::VBomb;
  Booster::ForceStart();
}

void BoosterVBomb::UseBooster(bool /*isTutorial*/) { SelectTargeted(SFXIndex::GameItemButtonClickCandyBomb, "VBombGuide"); }

void BoosterVBomb::CancelBooster() { CancelTargeted(); }

}  // namespace game
