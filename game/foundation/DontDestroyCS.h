#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

// Keeps its object (its root, for a child) across every scene change.
class DontDestroyCS : public engine::Component {
 public:
  const char* typeName() const override { return "DontDestroyCS"; }

 protected:
  void awake() override { engine::dontDestroyOnLoad(gameObject()); }
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
