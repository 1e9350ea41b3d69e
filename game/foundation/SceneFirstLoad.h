#pragma once
#include "game/foundation/SceneClass.h"

namespace game {

// Root of the first scene: reads the settings, registers the first scene and hands over to the lobby
// (or to one level's game scene).
class SceneFirstLoad : public SceneClass {
 public:
  const char* typeName() const override { return "SceneFirstLoad"; }

  // Above 0: hand over to that level's game scene instead of the lobby (a level played straight
  // from the command line).
  static inline int startLevel = 0;

 protected:
  void start() override;
};

}  // namespace game
