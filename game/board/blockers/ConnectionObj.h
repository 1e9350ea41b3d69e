#pragma once
#include "game/board/BlockInterface.h"

namespace game {

// A road-connection piece of a milk-road board: collected, flying itself to its goal, when the milk
// reaches its cell. Nothing in the level text places one.
class ConnectionObj : public BlockInterface {
 public:
  static constexpr float kThrowDelay = 0.1f;

  const char* typeName() const override { return "ConnectionObj"; }
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
  void Rescue() override;
};

}  // namespace game
