#pragma once
#include <optional>

#include "game/tools/BotResult.h"

namespace game {

class LevelRun;

// Plays a level as the hint search would: whenever the board takes input it swipes the best move of
// the hint's choice (ties broken by the engine's seeded random source), through the real input, until
// the level ends or the move limit is reached. After every move, once the board is quiet again, it
// checks the board contract and keeps the first fault it sees.
class BotPlayer {
 public:
  // Game time the bot waits for the board to take input before it gives up on the run.
  static constexpr double kIdleLimitSeconds = 60;
  // Game time a popup may stand before the bot closes it with the back key, as a player would tap it
  // away (the goal message goes by itself; a tutorial page waits for the player).
  static constexpr double kPopupPatienceSeconds = 2;
  // Game time the board may take input while pieces still fly or factories spew before the bot counts
  // a counter that stays up as a fault.
  static constexpr double kSettleLimitSeconds = 5;
  // Game time a won level's festival, or a lost level's way to its offer, may take.
  static constexpr double kResultLimitSeconds = 120;
  // Game time the display's score may take to count up to the level's at the end (the stars follow it).
  static constexpr double kCountUpLimitSeconds = 5;
  // Swipes in a row the board may refuse before the bot gives up.
  static constexpr int kRefusalLimit = 3;

  // moveLimit 0: no limit. declineOffer: a lost level's continue offer is closed (the level given
  // up) once the result is read; else it stays up.
  BotPlayer(LevelRun& run, int moveLimit, bool declineOffer = true)
      : run_(run), moveLimit_(moveLimit), declineOffer_(declineOffer) {}
  BotResult Play();

 private:
  struct Swap {
    int fromX, fromY, toX, toY;
  };
  // Runs frames until the board takes input with every busy counter at 0, or the level has ended,
  // closing popups that stay; notes a counter that stays up while the board takes input; false after
  // the idle limit.
  bool WaitForQuiet();
  std::optional<Swap> ChooseMove();
  // Swipes from one cell's centre to the other's.
  void Make(const Swap& swap);
  // Runs frames until the level's result is shown (the festival over and the clear popup up, or the
  // out-of-moves offer up); notes it in stopped_ when it never is.
  void WaitForResult();
  // Lets the display's score count up to the level's, which awards the stars.
  void LetScoreCountUp();
  BotResult Result() const;

  LevelRun& run_;
  int moveLimit_;
  bool declineOffer_;
  std::string stopped_;
  std::string boardFault_;
};

}  // namespace game
