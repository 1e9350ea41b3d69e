#pragma once

namespace game {

// Root of the game-server reply records.
class PacketBase {
 public:
  virtual ~PacketBase() = default;
};

}  // namespace game
