/*
 * Holds a wrapped number in its cell until ActiveNumberChocolate is called with that number, then
 * puts a chocolate piece of the same colour and number there and removes itself.
 */
#include "game/board/blockers/NumberChocolateBlock.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/NumberChocolateChip.h"
#include "game/board/Slot.h"
#include "game/board/SpawnStringBlock.h"

namespace game {

void NumberChocolateBlock::start() {
  BlockInterface::start();
  engine::SpriteRenderer* sr = spriteRenderer.get();
  // Numbers start at 1 and pictures at 0, so number 3 takes index 2; a number outside the list
  // keeps the picture it has.
  if (sr && inOrder >= 1 && inOrder <= static_cast<int>(deactiveBlockSprites.size()))
    sr->setSprite(deactiveBlockSprites[static_cast<size_t>(inOrder - 1)]);
}

void NumberChocolateBlock::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
}

void NumberChocolateBlock::Initialize(int id, int order) {
  Initialize();
  colorID = id;
  inOrder = order;
  blockType = static_cast<IBlockType>(kFirstColourKind + id);
}

bool NumberChocolateBlock::ActiveNumberChocolate(int order) {
  if (order != inOrder || destroying) return false;
  Slot* s = slot.get();
  engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::NumberChocolate);
  // Without a spawned object or a slot no piece is made, yet the block still leaves and reports
  // true.
  if (go && s) {
    go->transform().setPosition(transform().position());
    go->setName("NumberChocolate_" + std::to_string(s->x) + "x" + std::to_string(s->y));
    if (auto* piece = go->getComponent<NumberChocolateChip>()) {
      piece->Initialize(colorID, order);
      s->SetChip(piece);
    }
  }
  destroying = true;
  LeaveSlot(false);
  engine::destroy(gameObject());
  return true;
}

}  // namespace game
