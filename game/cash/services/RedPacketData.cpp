#include "game/cash/services/RedPacketData.h"

#include "engine/core/Log.h"

namespace game {

RedPacketTaskModel* RedPacketData::GetTaskData(int taskId) {
  for (auto& t : taskLisk)
    if (t.taskId == taskId) return &t;
  return nullptr;
}

void RedPacketData::SendPlayerEvent(int targetType, int finshCountID, int targetExtra, int finishCount) {
  if (!Instance) return;
  // The request itself belongs to the cash layer's client, which is not part of the game yet.
  engine::Log::debug("cash task event " + std::to_string(targetType) + "/" + std::to_string(finshCountID) + "/" +
                     std::to_string(targetExtra) + "/" + std::to_string(finishCount) + " not sent: no cash client");
}

}  // namespace game
