#pragma once

namespace game {

// Declares the board's components, with the fields its templates set, to the ComponentRegistry.
// Safe to call again.
void registerBoardComponents();

}  // namespace game
