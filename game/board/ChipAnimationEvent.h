#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ClipPlayer;
}

namespace game {

// Lets a chip's clips switch the chip's clip player by name (called from clip events).
class ChipAnimationEvent : public engine::Component {
 public:
  engine::Ref<engine::ClipPlayer> aniComponent;

  const char* typeName() const override { return "ChipAnimationEvent"; }
  void PlayAnimation(const std::string& name);

 protected:
  bool receivesFrameCalls() const override { return false; }

 private:
  bool looked_ = false;
};

}  // namespace game
