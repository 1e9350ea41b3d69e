#pragma once
#include <ostream>
#include <string>

#include "game/tools/ScriptLine.h"

namespace game {

class LevelRun;

// The play script's `cash` command, which lets a script wait for the cash client and see what it holds:
// `cash login` runs frames until the client has logged in, `cash` (or `cash idle`) until none of its
// requests is in flight; both then print one JSON line with the client's state (logged in, the cash entry
// open, the player id, the score and msgId it shows, the requests in flight). The replies come in real
// time, so a frame is run about every millisecond while waiting.
class ScriptCash {
 public:
  static constexpr double kWallLimitSeconds = 30;
  static bool Run(LevelRun& run, const ScriptLine& line, std::ostream& out, std::string& error);
  // Requests sent and not yet answered.
  static int Busy();
};

}  // namespace game
