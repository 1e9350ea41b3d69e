#pragma once
#include <memory>

namespace game {

class MapData;

// Starts a level in the loaded game scene: its board, the display reset for it, the goal message
// and the board's scale-in.
class LevelStart {
 public:
  static void Start(int gid);
  static void Start(std::shared_ptr<MapData> level);
};

}  // namespace game
