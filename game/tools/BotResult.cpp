/*
 * Turns one run's result into a single line of JSON whose keys keep the order of assignment, which
 * ordered_json preserves.
 */
#include "game/tools/BotResult.h"

#include <nlohmann/json.hpp>

namespace game {

std::string BotResult::JsonLine() const {
  nlohmann::ordered_json j;
  j["level"] = level;
  j["seed"] = seed;
  j["result"] = result;
  j["failReason"] = failReason;
  j["score"] = score;
  j["stars"] = stars;
  j["movesUsed"] = movesUsed;
  j["movesLeft"] = movesLeft;
  j["goalsLeft"] = goalsLeft;
  j["shuffles"] = shuffles;
  j["frames"] = frames;
  // Empty text is written as null, so readers can test for null instead of "".
  j["stopped"] = stopped.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(stopped);
  j["boardFault"] = boardFault.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(boardFault);
  return j.dump();
}

}  // namespace game
