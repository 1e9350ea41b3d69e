#include "game/level/ButtonBooster.h"

#include "engine/core/GameObject.h"

namespace game {

void ButtonBooster::ForceStart(Booster::BoosterType type) { booster = AddBoosterComponent(type); }

Booster* ButtonBooster::AddBoosterComponent(Booster::BoosterType type) {
  // One kind for every type until the boosters bring their own.
  auto* added = gameObject()->addComponent<Booster>();
  added->boosterType = type;
  return added;
}

}  // namespace game
