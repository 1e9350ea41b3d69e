/*
 * Sets up a numbered chocolate piece from its colour and order, and on a crush passes the turn to
 * the next number before the piece goes back to the pool.
 */
#include "game/board/NumberChocolateChip.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardPools.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

void NumberChocolateChip::awake() {
  Chip::awake();
  chipType = ChipType::NumberChocolate;
  Utils::EnableAllSpriteRenderer(gameObject());
}

void NumberChocolateChip::Initialize(int colour, int order) {
  id = colorID = colour;
  inOrder = order;
  // Orders start at 1 and each colour owns nine pictures in a row: colour 2, order 3 gives 3 + 18
  // - 1 = 20. An index outside the table keeps the current picture.
  const int index = inOrder + colour * kNumbers - 1;
  if (engine::SpriteRenderer* sr = spriteRenderer.get(); sr && index >= 0 && index < static_cast<int>(activeBlockSprites.size()))
    sr->setSprite(activeBlockSprites[static_cast<size_t>(index)]);
}

engine::Routine NumberChocolateChip::DestroyChipFunction() {
  canMove = false;
  IsMatching(true);
  co_await engine::seconds(kCrushDelay);
  if (GameMain* gm = GameMain::main.get()) {
    gm->ActiveNumberChocolate(inOrder + 1);
    gm->DecreaseCollect(CollectBlockType::NumberChocolate, true);
  }
  canMove = true;
  ParentRemove();
  IsMatching(false);
  // Last: the pool's return ends this routine.
  BoardPools::Despawn(BoardPools::kBlocks, gameObject());
}

}  // namespace game
