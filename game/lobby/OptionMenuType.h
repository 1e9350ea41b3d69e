#pragma once

namespace game {

// Where the settings popup was opened from.
enum class OptionMenuType { Lobby = 0, Game = 1 };

}  // namespace game
