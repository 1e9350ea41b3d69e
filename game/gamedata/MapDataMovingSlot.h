#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// A group of cells that slides between its start and its target after a turn in which a crush touched it.
class MapDataMovingSlot {
 public:
  bool isTrigger = false;
  std::vector<engine::Ref<engine::GameObject>> listEffects;
  int startX = 0;
  int startY = 0;
  int targetX = 0;
  int targetY = 0;
  int width = 0;
  int height = 0;

  bool isMoveReverse() const { return isMoveReverse_; }
  void setMoveReverse(bool reverse) { isMoveReverse_ = reverse; }

  // "{startX}{startY}{targetX}{targetY}:{width}{height}"
  std::string GetJsonFormat() const;

  void InitForGamePlay();
  void TurnStartGamePlay() { isTrigger = false; }
  // The group's rectangle runs right of and down from its top-left cell (start, or target once reversed).
  void CheckTriggerCrushSlot(int slotX, int slotY);
  bool IsTriggerOnGamePlay() const { return isTrigger; }
  void MoveEndGamePlay() { isMoveReverse_ = !isMoveReverse_; }
  void ClearEffects();

  // Same placement; play state and effects are not compared.
  bool SameLayout(const MapDataMovingSlot& o) const {
    return startX == o.startX && startY == o.startY && targetX == o.targetX && targetY == o.targetY &&
           width == o.width && height == o.height;
  }

 private:
  bool isMoveReverse_ = false;
};

}  // namespace game
