/*
 * Writes a turning square as text, resets its play state and detects crushes inside it.
 */
#include "game/gamedata/MapDataRotationSlot.h"

#include "game/gamedata/GamePlayingPool.h"

namespace game {

std::string MapDataRotationSlot::GetJsonFormat() const {
  return std::to_string(centerX) + std::to_string(centerY) + ":" + std::to_string(size) + (isClockwork ? "C" : "R");
}

void MapDataRotationSlot::InitForGamePlay() {
  isTrigger = false;
  ClearEffects();
}

void MapDataRotationSlot::CheckTriggerCrushSlot(int slotX, int slotY) {
  const int h = size / 2;
  const int left = centerX - h;
  // Size 3 at centre 4,4 covers columns 3 to 5 and rows 3 to 5; size 2 with isGrid covers 3 to 4
  // both ways.
  const int top = centerY + h - (isGrid ? 1 : 0);
  if (left <= slotX && slotX < left + size && top - size < slotY && slotY <= top) isTrigger = true;
}

void MapDataRotationSlot::ClearEffects() {
  for (auto& effect : listEffects) GamePlayingPool::Despawn(effect.get());
  listEffects.clear();
}

}  // namespace game
