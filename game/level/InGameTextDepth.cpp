/*
 * Finds each number's sprite at index n - 1, so 3 takes index 2; 0 is turned away before the cast
 * to size_t.
 */
#include "game/level/InGameTextDepth.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void InGameTextDepth::SetNumber(int current, int max) {
  auto show = [this](engine::SpriteRenderer* r, int n) {
    if (r && n >= 1 && static_cast<size_t>(n) <= SpritesNumberFont.size()) r->setSprite(SpritesNumberFont[static_cast<size_t>(n - 1)]);
  };
  show(SRCurrentNumber, current);
  show(SRMaxNumber, max);
}

}  // namespace game
