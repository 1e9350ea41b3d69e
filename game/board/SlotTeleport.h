#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/int2.h"

namespace game {

class Slot;

// Sends the chip resting on its slot to a far target slot, at most one chip every `delay` seconds.
class SlotTeleport : public engine::Component {
 public:
  float delay = 0.15f;
  float lastTime = -10;
  engine::Ref<Slot> slot;
  engine::Ref<Slot> target;
  int targetID = 0;

  const char* typeName() const override { return "SlotTeleport"; }

  void Initialize();
  // Teleport ids run 12 to a row from 1.
  static int2 ConvertIDtoPosition(int teleportID);

 protected:
  void awake() override;
  void start() override { Initialize(); }
  void update() override;
};

}  // namespace game
