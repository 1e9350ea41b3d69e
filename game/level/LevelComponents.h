#pragma once

namespace game {

// Declares level play's components, and the board objects the game scene template names, to the
// template registry.
void registerLevelComponents();

}  // namespace game
