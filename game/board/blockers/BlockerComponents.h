#pragma once

namespace game {

// Declares the blockers, the rock-candy layer and the numbered chocolate piece, with the fields their
// templates set, to the ComponentRegistry. Safe to call again.
void registerBlockerComponents();

}  // namespace game
