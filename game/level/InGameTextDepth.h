#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Two one-digit numbers drawn with digit sprites: where the player is and how far it goes.
class InGameTextDepth : public engine::Component {
 public:
  const char* typeName() const override { return "InGameTextDepth"; }

  // Digit i + 1 at index i.
  std::vector<std::shared_ptr<engine::Sprite>> SpritesNumberFont;
  engine::SpriteRenderer* SRCurrentNumber = nullptr;
  engine::SpriteRenderer* SRMaxNumber = nullptr;

  // Numbers without a digit sprite leave their renderer as it is.
  void SetNumber(int current, int max);
};

}  // namespace game
