#pragma once
#include "game/foundation/SceneClass.h"

namespace game {

// Root of the first scene: reads the settings, registers the first scene and hands over to the lobby.
class SceneFirstLoad : public SceneClass {
 public:
  const char* typeName() const override { return "SceneFirstLoad"; }

 protected:
  void start() override;
};

}  // namespace game
