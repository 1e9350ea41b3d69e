/*
 * Fills an empty slot by trying one source of pieces after another. Each update runs Generate,
 * which first checks that gravity is on and the slot is free, then asks BringDownPiece, and only
 * when that declines turns to the weighted table or, for a slot without one, to the fixed list.
 * Both of these end in PlainCandy or MakePiece, which create the piece through BoardManager. The
 * helpers use the singletons and the slot without testing them, so they rely on the checks at the
 * top of Generate.
 */
#include "game/board/SlotGenerator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

// The offset points against the drop direction: a slot that drops Down gets {0, d, 0}, so its
// piece starts above it. The direction is read once here, so a later change of dropDirection does
// not move the entry point.
void SlotGenerator::awake() {
  slot = getComponent<Slot>();
  slotForChip = getComponent<SlotForChip>();
  Slot* s = slot.get();
  if (!s) return;
  s->generator = true;
  const float d = BoardManager::slotoffset;
  switch (s->dropDirection) {
    case DropDirection::Right:
      vCreateOffset = {-d, 0, 0};
      break;
    case DropDirection::Left:
      vCreateOffset = {d, 0, 0};
      break;
    case DropDirection::Up:
      vCreateOffset = {0, -d, 0};
      break;
    default:
      vCreateOffset = {0, d, 0};
      break;
  }
}

Chip* SlotGenerator::Generate() {
  GameMain* gm = GameMain::main.get();
  BoardManager* bm = BoardManager::main.get();
  Slot* s = slot.get();
  if (!gm || !bm || !MapData::main || !s || !slotForChip) return nullptr;
  // A chip still held by the slot blocks the generator, so at most one piece waits here until
  // gravity hands it on.
  if (!gm->CanIGravity() || s->GetChip() || s->GetBlock() || s->isPausingGravity) return nullptr;
  const engine::Vec3 at = s->transform().position() + vCreateOffset;
  Chip* made = BringDownPiece(at);
  if (!made)
    made =
        bm->dicGeneratorSpecialDrop.ContainsKey(BoardPosition(s->x, s->y)) ? FromWeightedTable(at) : FromFixedList(at);
  // An entry that yields no piece makes nothing and moves nothing.
  if (!made) return nullptr;
  bm->SetChipPositionNextDownChip(s->x, s->y);
  made->ClipToEntry(*s, vCreateOffset);
  gm->isJustGenerateChip = true;
  return made;
}

// Subtracting the pieces already gone from those created gives the number on the board. With 5
// targeted, 3 created and 4 remaining, onBoard is 3 - 5 + 4 = 2, so a keepShowBringDownObjectCount
// of 2 holds the next one back until another is collected. Null here lets Generate go on to an
// ordinary piece.
Chip* SlotGenerator::BringDownPiece(engine::Vec3 at) {
  GameMain* gm = GameMain::main.get();
  BoardManager* bm = BoardManager::main.get();
  Slot* s = slot.get();
  const MapData& level = *MapData::main;
  const int onBoard = gm->createdBringDownCount - gm->targetBringDownCount + gm->targetBringDownRemainCount;
  if (onBoard >= level.keepShowBringDownObjectCount || gm->createdBringDownCount >= gm->targetBringDownCount)
    return nullptr;
  if (!bm->bringDownGenerator[static_cast<size_t>(s->x)][static_cast<size_t>(s->y)]) return nullptr;
  if (level.target == GoalTarget::BringDown) return bm->GetBringDownChip(s->x, s->y, at);
  if (level.target == GoalTarget::CollectCracker && gm->canMakeOreoCracker)
    return bm->GetOreoCrackerChip(s->x, s->y, at);
  return nullptr;
}

Chip* SlotGenerator::PlainCandy(engine::Vec3 at, int colour) {
  Slot* s = slot.get();
  return BoardManager::main->GetNewSimpleChip(s->x, s->y, at, colour);
}

Chip* SlotGenerator::MakePiece(engine::Vec3 at, int chipTypeValue, int colour) {
  Slot* s = slot.get();
  const game::Powerup p = MapData::ChipTypeToPowerup(static_cast<ChipType>(chipTypeValue));
  if (p == game::Powerup::None) return PlainCandy(at, colour);
  Chip* made = BoardManager::main->AddPowerup(s->x, s->y, p, colour);
  // AddPowerup is given only the cell, so the piece is moved to the entry point afterwards.
  if (made) made->transform().setPosition(at);
  return made;
}

Chip* SlotGenerator::FromWeightedTable(engine::Vec3 at) {
  GameMain* gm = GameMain::main.get();
  BoardManager* bm = BoardManager::main.get();
  Slot* s = slot.get();
  MapDataGeneratorSpecialDrop* table = bm->dicGeneratorSpecialDrop.TryGet(BoardPosition(s->x, s->y));
  if (!table || table->totalProb <= 0 || gm->isGameResult) return PlainCandy(at, bm->boardData->GetRandomChip());
  const int r = engine::Random::range(0, table->totalProb);
  int sum = 0;
  // Picks the first entry whose running sum exceeds r. With probabilities 30 and 70, an r of 29
  // takes the first entry and an r of 30 the second. An entry of zero probability is skipped.
  for (const MapDataDropProbBlock& entry : table->dropBlocks) {
    sum += entry.prob;
    if (r >= sum || entry.prob <= 0) continue;
    // Table colours count from 1, so 3 becomes colour 2; 0 is clamped to colour 0, whereas the
    // fixed list reads 0 as random.
    const int colour = std::max(0, entry.chipColor - 1);
    const game::Powerup p = MapData::ChipTypeToPowerup(entry.chipType);
    // A chameleon entry drops a plain candy of a random colour.
    if (p == game::Powerup::Chameleon) return PlainCandy(at, bm->boardData->GetRandomChip());
    return MakePiece(at, static_cast<int>(entry.chipType), colour);
  }
  return nullptr;
}

Chip* SlotGenerator::FromFixedList(engine::Vec3 at) {
  BoardManager* bm = BoardManager::main.get();
  Slot* s = slot.get();
  if (generatorDropIndex >= MapData::MaxDropList) return PlainCandy(at, bm->boardData->GetRandomChip());
  const MapDataGeneratorDrop* list = bm->dicGeneratorDrop.TryGet(BoardPosition(s->x, s->y));
  // Without a list the index stays where it is and the slot remains empty.
  if (!list) return nullptr;
  const MapDataDropBlock& entry = list->dropBlocks[static_cast<size_t>(generatorDropIndex)];
  const int colour = entry.chipColor == 0 ? bm->boardData->GetRandomChip() : entry.chipColor - 1;
  // Advanced before the piece is made, so an entry that yields null is still used up.
  ++generatorDropIndex;
  return MakePiece(at, static_cast<int>(entry.chipType), colour);
}

}  // namespace game
