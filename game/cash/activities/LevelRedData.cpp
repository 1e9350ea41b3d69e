#include "game/cash/activities/LevelRedData.h"

namespace game {

int LevelRedData::GetLevelRedprizeId(int type) const {
  auto bucket = _LevelRedData.find(type);
  if (bucket == _LevelRedData.end()) return -1;
  for (const auto& m : bucket->second)
    if (m.status == 1) return m.prizeId;
  return -1;
}

}  // namespace game
