#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "game/tools/ScriptLine.h"

namespace game {

// The play script's `ad` command, which plays the player in front of the stand-in advertisement:
// `ad complete|skip|none` chooses how the current or next full-screen advertisement ends (watched to
// the end, left at once, or left to its buttons); `ad show` asks for a rewarded video as the
// out-of-moves popup does ("RandomRed"), counting what its callback pays; `ad paid` prints one JSON
// line with that count.
class ScriptAds {
 public:
  static bool Run(const ScriptLine& line, uint64_t frame, std::ostream& out, std::string& error);
  static int RewardsPaid() { return paid_; }
  static void Reset() { paid_ = 0; }

 private:
  static inline int paid_ = 0;
};

}  // namespace game
