#pragma once
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace game {

class Chip;
class GameMain;

// What the scripted player and the bot read of the level being played. It only reads: a probe
// never changes the game, so a dump or a check leaves the run as it would have gone.
class LevelProbe {
 public:
  // The level controller and its board stand.
  static bool Ready();
  // The board takes the player's input now (the gate a swipe must pass).
  static bool TakesInput();
  // The scene the game shows (its kind's name, "" before the scene manager stands), and whether it
  // shows it settled (no switch running).
  static std::string Scene();
  static bool InScene(const std::string& name);
  // The level being played (0: none).
  static int Level();
  // A popup is open over the level.
  static bool PopupOpen();
  // The level has reached a result.
  static bool Ended();
  static bool Won();
  // The level's result stands as the player sees it: after a win the festival is over and the clear
  // popup is up; after a loss the out-of-moves offer is the current popup.
  static bool ResultShown();
  // Closes the out-of-moves offer, which gives the level up; false when it is not the current popup.
  static bool DeclineContinue();
  // "win", "loss" or "unfinished".
  static std::string Result();
  // Why the level was lost ("None" while it plays or when won).
  static std::string FailReason();

  static int MovesLeft();
  static int MovesUsed();
  // Goal pieces still to collect, over every goal of the level.
  static int GoalsLeft();
  static int Score();
  // The in-level display's counting-up score (none without a display).
  static std::optional<int> ShownScore();
  static int Stars();
  static int Shuffles();

  // Where a board cell's centre is on the reference canvas (none without a board or camera).
  static std::optional<engine::Vec2> CellCentre(int x, int y);
  // The chip sits on its holder and is not falling.
  static bool Resting(const Chip& chip);
  // Empty when every busy counter is 0; else the first that is not.
  static std::string BusyCounterFault();
  // The cells that a generator can reach by falls, slides and teleports; a cleared cell outside them
  // (under a hole, or sealed in by dirt or crackers) rightly stays empty.
  static std::set<std::pair<int, int>> FedCells();
  // Empty when the quiet board keeps the contract: every busy counter at 0, and every cell that can
  // hold a chip and is fed holds one resting on its slot; else what is wrong.
  static std::string QuietBoardFault();
};

}  // namespace game
