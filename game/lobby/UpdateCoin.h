#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// The coin balance label: after everything else each frame it shows the balance, grouped by
// thousands, unless a coin-gain effect holds the old value.
class UpdateCoin : public engine::Component {
 public:
  const char* typeName() const override { return "UpdateCoin"; }
  engine::Text* text = nullptr;

 protected:
  void start() override;
  void lateUpdate() override;
};

}  // namespace game
