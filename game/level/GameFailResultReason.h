#pragma once

namespace game {

// Why a level ended.
enum class GameFailResultReason {
  None = 0,
  Clear = 1,
  UserManualQuitButton = 2,
  ScoreNoStar = 3,
  MissionFailed = 4,
  NoMoreMoveCount = 5,
  ShuffleLimit = 6,
  NotMoveBlock = 7,
  Other = 8,
};

}  // namespace game
