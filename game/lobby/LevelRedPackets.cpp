/*
 * Searches the cash layer's ball-type packets for a level and gives the first match.
 */
#include "game/lobby/LevelRedPackets.h"

#include "game/cash/activities/LevelRedData.h"

namespace game {

const LevelRedModule* LevelRedPackets::BallRecord(int level) {
  LevelRedData* data = LevelRedData::Instance.get();
  if (!data) return nullptr;
  auto bucket = data->_LevelRedData.find(kBallType);
  if (bucket == data->_LevelRedData.end()) return nullptr;
  for (const auto& record : bucket->second)
    if (record.level == level) return &record;
  return nullptr;
}

}  // namespace game
