/*
 * Reads the constant table rather than scoreArray, so no instance is needed.
 */
#include "game/level/ScoreManager.h"

namespace game {

int ScoreManager::GetScoreUnit(ScoreType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kScoreUnits.size()) ? kScoreUnits[static_cast<size_t>(i)] : 0;
}

}  // namespace game
