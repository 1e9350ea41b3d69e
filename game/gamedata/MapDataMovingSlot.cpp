/*
 * Writes a moving group's placement as text, resets its play state, and marks it triggered when a
 * crushed cell lies inside it.
 */
#include "game/gamedata/MapDataMovingSlot.h"

#include "game/gamedata/GamePlayingPool.h"

namespace game {

std::string MapDataMovingSlot::GetJsonFormat() const {
  return std::to_string(startX) + std::to_string(startY) + std::to_string(targetX) + std::to_string(targetY) + ":" +
         std::to_string(width) + std::to_string(height);
}

void MapDataMovingSlot::InitForGamePlay() {
  isTrigger = false;
  isMoveReverse_ = false;
  ClearEffects();
}

void MapDataMovingSlot::CheckTriggerCrushSlot(int slotX, int slotY) {
  // The tested rectangle follows the group, which rests on its target once reversed.
  const int x = isMoveReverse_ ? targetX : startX;
  const int y = isMoveReverse_ ? targetY : startY;
  // With y 5 and height 2, rows 5 and 4 match.
  if (x <= slotX && slotX < x + width && y - height < slotY && slotY <= y) isTrigger = true;
}

void MapDataMovingSlot::ClearEffects() {
  for (auto& effect : listEffects) GamePlayingPool::Despawn(effect.get());
  listEffects.clear();
}

}  // namespace game
