#pragma once

namespace game {

// Declares the level's result popups, the item store and the boosters to the template registry.
void registerResultComponents();

}  // namespace game
