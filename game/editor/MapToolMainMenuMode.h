#pragma once
#include "engine/core/GameObject.h"

namespace game {

// The editor's main-menu mode switch. Only the constant the level model reads is here so far.
class MapToolMainMenuMode : public engine::Component {
 public:
  const char* typeName() const override { return "MapToolMainMenuMode"; }
  static constexpr int MaxBossThrowBlockCount = 6;
};

}  // namespace game
