#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Marks the arrows of the episode rows; it has no behaviour of its own.
class UIEpisodeControlArrow : public engine::Component {
 public:
  const char* typeName() const override { return "UIEpisodeControlArrow"; }

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
