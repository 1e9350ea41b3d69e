#pragma once
#include "game/foundation/MonoSingleton.h"

namespace game {

// The lobby tutorial's holder; this edition has no lobby tutorial, so it does nothing.
class AVITutorialMain : public MonoSingleton<AVITutorialMain> {
 public:
  const char* typeName() const override { return "AVITutorialMain"; }

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
