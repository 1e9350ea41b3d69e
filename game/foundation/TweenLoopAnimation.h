#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Restarts the object's template tween every `delay` seconds while the object is active.
class TweenLoopAnimation : public engine::Component {
 public:
  const char* typeName() const override { return "TweenLoopAnimation"; }
  float delay = 1;

 protected:
  void start() override;

 private:
  engine::Routine Loop();
};

}  // namespace game
