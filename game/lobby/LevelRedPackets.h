#pragma once
#include "game/cash/activities/LevelRedModule.h"

namespace game {

// The lobby's view of the level red packets the cash layer holds: the packet on a level ball.
class LevelRedPackets {
 public:
  static constexpr int kBallType = 1;
  static constexpr int kClaimable = 1;
  // The level-ball packet of a level; null without the cash layer or a packet.
  static const LevelRedModule* BallRecord(int level);
};

}  // namespace game
