#pragma once
#include <string>

namespace game {

class GameMain;

// What the scripted player and the bot read of the level being played. It only reads: a probe
// never changes the game, so a dump or a check leaves the run as it would have gone.
class LevelProbe {
 public:
  // The level controller and its board stand.
  static bool Ready();
  // The board takes the player's input now (the gate a swipe must pass).
  static bool TakesInput();
  // The level has reached a result.
  static bool Ended();
  static bool Won();
  // "win", "loss" or "unfinished".
  static std::string Result();
  // Why the level was lost ("None" while it plays or when won).
  static std::string FailReason();

  static int MovesLeft();
  static int MovesUsed();
  // Goal pieces still to collect, over every goal of the level.
  static int GoalsLeft();
  static int Score();
  static int Stars();
  static int Shuffles();
};

}  // namespace game
