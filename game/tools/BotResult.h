#pragma once
#include <cstdint>
#include <string>

namespace game {

// How one bot run of one level went, and its JSON line.
struct BotResult {
  int level = 0;
  uint32_t seed = 0;
  std::string result = "unfinished";  // "win", "loss" or "unfinished"
  std::string failReason = "None";
  int score = 0;
  int stars = 0;
  int movesUsed = 0;
  int movesLeft = 0;
  int goalsLeft = 0;
  int shuffles = 0;
  uint64_t frames = 0;
  // Why the run stopped early (the board took no input, the bot's move was refused), else empty.
  std::string stopped;
  // The first time the quiet board broke the contract (a busy counter left up, a cell without its
  // chip at rest), else empty.
  std::string boardFault;

  std::string JsonLine() const;
};

}  // namespace game
