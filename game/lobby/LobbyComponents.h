#pragma once

namespace game {

// Declares the lobby's and the progress store's components for the template files.
void registerLobbyComponents();

}  // namespace game
