#pragma once

namespace game {

// One level red packet: its kind (0 level-up, 1 on a level ball), id, level, points and whether it can be claimed.
struct LevelRedModule {
  int type = 0;
  int prizeId = 0;
  int level = 0;
  int prize = 0;
  int status = 0;
};

}  // namespace game
