#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// A square of cells that turns about its centre after a turn in which a crush touched it.
class MapDataRotationSlot {
 public:
  int centerX = 0;
  int centerY = 0;
  bool isClockwork = true;
  bool isGrid = false;  // an even size turns about a grid corner
  bool isTrigger = false;
  std::vector<engine::Ref<engine::GameObject>> listEffects;
  int size = 0;

  // "{centerX}{centerY}:{size}C" clockwise, "...R" counter-clockwise.
  std::string GetJsonFormat() const;

  void InitForGamePlay();
  void TurnStartGamePlay() { isTrigger = false; }
  void CheckTriggerCrushSlot(int slotX, int slotY);
  bool IsTriggerOnGamePlay() const { return isTrigger; }
  void MoveEndGamePlay() {}
  void ClearEffects();

  bool SameLayout(const MapDataRotationSlot& o) const {
    return centerX == o.centerX && centerY == o.centerY && isClockwork == o.isClockwork && isGrid == o.isGrid &&
           size == o.size;
  }
};

}  // namespace game
