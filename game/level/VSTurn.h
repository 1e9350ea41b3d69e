#pragma once

namespace game {

// Whose turn it is in a duel level; the computer's turn never comes in this edition.
enum class VSTurn {
  Player = 0,
  CPU = 1,
};

}  // namespace game
