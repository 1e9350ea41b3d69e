#pragma once
#include <cstdint>
#include <ostream>

#include "game/tools/LevelRun.h"

namespace game {

// Plays the bot over every level and seed of a plan in one process, a fresh engine per run so each
// run is what a run on its own would be: one JSON line per run, then (for more than one run) the
// table per level.
class BotSweep {
 public:
  struct Plan {
    int firstLevel = 1, lastLevel = 1;
    uint32_t firstSeed = 0, lastSeed = 0;
    int moveLimit = 0;  // 0: until the level ends
  };
  // The program's exit code: 0, or 2 when a level cannot be played (named on `errors`).
  static int Run(const LevelRun::Settings& settings, const Plan& plan, std::ostream& out, std::ostream& errors);
};

}  // namespace game
