#pragma once
#include <cstdint>

namespace game {

// The goal of a level, stored as "game_mode" in its header.
enum class GoalTarget : int32_t {
  NotAssign = -1,
  Score = 0,
  BringDown = 1,
  Brisella = 2,
  RescueVS = 3,
  RescueMouse = 4,
  RescueGingerMan = 5,
  BonusRoulette = 6,
  BonusScore = 7,
  Jelly = 8,
  Digging = 9,
  CollectCracker = 10,
  Max = 11,
};

}  // namespace game
