// What the rest of the engine asks of the built board: slots, positions, new pieces, crushes, score.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/BringDownChip.h"
#include "game/board/Chip.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringBlock.h"
#include "game/foundation/Utils.h"
#include "game/gamedata/MapData.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"
#include "game/level/ScoreEffect.h"
#include "game/level/ScoreManager.h"

namespace game {

namespace {
// Turns grid coordinates into slots, blocks and world positions, and changes the board through
// them. New pieces go through MakeChip, which seats them in a slot or hands them back to the pool;
// bombs and candy pass MakeSpecial on the way, and AddPowerup uses these makers to swap one chip
// for another. A crush enters at SlotCrush, which deals with the floor and the chip and then lets
// BlockCrush hit the blockers; a delayed crush ends in the same call. Colour ids are checked here
// before they index chipTypes, so an id out of range yields null instead of a piece.
bool ValidColour(int id) { return id >= 0 && id < MapData::MaxBlockColor; }
}  // namespace

BlockInterface* BoardManager::GetBlock(int x, int y) const {
  Slot* s = GetSlot(x, y);
  return s ? s->GetBlock() : nullptr;
}

Slot* BoardManager::GetNearSlot(int x, int y, Side side) const {
  return GetSlot(x + Utils::SideOffsetX(side), y + Utils::SideOffsetY(side));
}

// The grid is centred on the slot group, or on the board itself when there is no group. With a
// width of 9 and a slotoffset of 1, column 0 lies at -4, column 4 at 0 and column 8 at 4. The
// offset is also left in the member retPosition, so the call changes state and cannot be const.
engine::Vec3 BoardManager::GetSlotPosition(int x, int y) {
  retPosition = {-slotoffset * (static_cast<float>(width() - 1) * 0.5f - static_cast<float>(x)),
                 -slotoffset * (static_cast<float>(height() - 1) * 0.5f - static_cast<float>(y)), 0};
  const engine::Vec3 base = slotGroup ? slotGroup->transform().position() : transform().position();
  return base + retPosition;
}

// Searches by the x and y each slot holds at the moment, skipping references that are empty. The
// cost grows with the number of slots, and null means that no slot carries these coordinates.
Slot* BoardManager::GetSlotFromSlotPosition(int x, int y) const {
  for (const auto& ref : slots)
    if (Slot* s = ref.get(); s && s->x == x && s->y == y) return s;
  return nullptr;
}

// True when the cell lies inside the board, whatever the name suggests; callers use it as the
// permission to index the grids. Without board data no cell counts as inside.
bool BoardManager::IsInvalidCoordi(int x, int y) const {
  return boardData && x >= 0 && y >= 0 && x < boardData->width && y < boardData->height;
}

// Returns a fresh list of the live slots, so callers can loop over it without testing for null.
std::vector<Slot*> BoardManager::AllSlots() const {
  std::vector<Slot*> out;
  for (const auto& ref : slots)
    if (Slot* s = ref.get()) out.push_back(s);
  return out;
}

// The shared last step of the piece makers. A non-null result means the object has a Chip and now
// sits in the slot, which is why callers count pieces or start effects only after testing it. An
// empty name leaves the object's own name alone.
engine::GameObject* BoardManager::MakeChip(int x, int y, engine::Vec3 position, engine::GameObject* go,
                                           const std::string& name) {
  if (!go) return nullptr;
  go->transform().setPosition(position);
  if (!name.empty()) go->setName(name);
  Chip* chip = go->getComponent<Chip>();
  Slot* slot = GetSlot(x, y);
  // A piece that cannot be placed goes straight back rather than lying about loose.
  if (!chip || !slot) {
    BoardPools::Despawn(BoardPools::kBlocks, go);
    return nullptr;
  }
  slot->SetChip(chip);
  return go;
}

// The colour test has to come before the spawn, because the id also indexes chipTypes for the
// name.
Chip* BoardManager::GetNewSimpleChip(int x, int y, engine::Vec3 position, int id) {
  if (!ValidColour(id)) return nullptr;
  engine::GameObject* go = MakeChip(x, y, position, SpawnStringBlock::GetSpawnBlockObjectSimpleChip(id),
                                    "Chip_" + chipTypes[static_cast<size_t>(id)]);
  return go ? go->getComponent<Chip>() : nullptr;
}

Chip* BoardManager::GetNewSimpleChip(int x, int y, engine::Vec3 position) {
  return boardData ? GetNewSimpleChip(x, y, position, boardData->GetRandomChip()) : nullptr;
}

Chip* BoardManager::GetBringDownChip(int x, int y, engine::Vec3 position) {
  // One draw decides both the object to spawn and the sprite type set on it below, so the two
  // agree.
  const int k = MapBoardData::GetRandomBringDown();
  engine::GameObject* go =
      MakeChip(x, y, position, SpawnStringBlock::GetSpawnBlockObjectBringDown(k), "BringDownObject");
  if (!go) return nullptr;
  if (auto* piece = go->getComponent<BringDownChip>()) piece->spriteType = static_cast<BringDownChip::BringDownSpriteType>(k);
  // Counted only once the piece is seated; a failed spawn or a missing slot leaves the counter
  // unchanged. The Oreo maker feeds the same counter.
  if (GameMain* gm = GameMain::main.get()) ++gm->createdBringDownCount;
  return go->getComponent<Chip>();
}

Chip* BoardManager::GetOreoCrackerChip(int x, int y, engine::Vec3 position) {
  engine::GameObject* go =
      MakeChip(x, y, position, SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::OreoCracker), "Oreo");
  if (!go) return nullptr;
  if (GameMain* gm = GameMain::main.get()) ++gm->createdBringDownCount;
  return go->getComponent<Chip>();
}

Chip* BoardManager::GetNewPlusMoveChip(int x, int y, engine::Vec3 position, int id) {
  if (!ValidColour(id)) return nullptr;
  engine::GameObject* go = MakeChip(x, y, position, SpawnStringBlock::GetSpawnBlockObjectPlusMoveChip(id),
                                    "PMChip_" + chipTypes[static_cast<size_t>(id)]);
  Chip* chip = go ? go->getComponent<Chip>() : nullptr;
  if (chip) chip->ShowCreateEffect();
  return chip;
}

// A null go is allowed, since MakeChip passes it on as null; the makers can therefore hand over a
// spawn result untested. Pieces born from a combination also get defaultMutekiTime, and SlotCrush
// leaves a chip alone while its isMuteki is set.
Chip* BoardManager::MakeSpecial(int x, int y, engine::Vec3 position, engine::GameObject* go, const std::string& name,
                                bool isCombination) {
  go = MakeChip(x, y, position, go, name);
  Chip* chip = go ? go->getComponent<Chip>() : nullptr;
  if (!chip) return nullptr;
  chip->ShowCreateEffect();
  if (isCombination) chip->SetMutekiTime(defaultMutekiTime);
  return chip;
}

Chip* BoardManager::GetNewBomb(int x, int y, engine::Vec3 position, int id, bool isCombination) {
  if (!ValidColour(id)) return nullptr;
  return MakeSpecial(x, y, position, SpawnStringBlock::GetSpawnBlockObjectSimpleBomb(id),
                     "Bomb_" + chipTypes[static_cast<size_t>(id)], isCombination);
}

Chip* BoardManager::GetNewRainbowBomb(int x, int y, engine::Vec3 position, bool isCombination) {
  return MakeSpecial(x, y, position, SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBomb),
                     "RainbowBomb", isCombination);
}

Chip* BoardManager::GetNewColorHBomb(int x, int y, engine::Vec3 position, int id, bool isCombination) {
  if (!ValidColour(id)) return nullptr;
  return MakeSpecial(x, y, position, SpawnStringBlock::GetSpawnBlockObjectHBomb(id),
                     "ColorHBomb" + chipTypes[static_cast<size_t>(id)], isCombination);
}

Chip* BoardManager::GetNewColorVBomb(int x, int y, engine::Vec3 position, int id, bool isCombination) {
  if (!ValidColour(id)) return nullptr;
  return MakeSpecial(x, y, position, SpawnStringBlock::GetSpawnBlockObjectVBomb(id),
                     "ColorVBomb" + chipTypes[static_cast<size_t>(id)], isCombination);
}

Chip* BoardManager::GetNewCandyChip(int x, int y, engine::Vec3 position, bool isCombination) {
  engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandy);
  // Parented to the slot before MakeChip sets the position, so the position given by the caller is
  // the one that is applied last.
  if (go)
    if (Slot* slot = GetSlot(x, y)) go->transform().setParent(&slot->transform(), true);
  return MakeSpecial(x, y, position, go, "", isCombination);
}

// Replaces the chip of a cell and returns whatever chip the cell is left with: the new piece, or
// the old chip when nothing was made. Callers must go on with the result, because the old chip may
// have gone back to the pool.
Chip* BoardManager::AddPowerup(int x, int y, Powerup kind, int colour) {
  Slot* slot = GetSlot(x, y);
  if (!slot || !slot->slotForChip) return nullptr;
  Chip* old = slot->GetChip();
  // A colour of -1 means keep the chip's colour; an empty cell gets a random one, or 0 without
  // board data. An old id outside the colour range makes the coloured makers return null, and then
  // the old chip stays.
  if (colour == -1) colour = old ? old->id : (boardData ? boardData->GetRandomChip() : 0);
  const engine::Vec3 at = slot->slotForChip->transform().position();
  // The kind decides first whether a piece is made at all; the old chip goes only once it is.
  Chip* made = nullptr;
  switch (kind) {
    case Powerup::SimpleBomb:
      made = GetNewBomb(x, y, at, colour, false);
      break;
    case Powerup::RainbowBomb:
      made = GetNewRainbowBomb(x, y, at, false);
      break;
    case Powerup::ColorHBomb:
      made = GetNewColorHBomb(x, y, at, colour, false);
      break;
    case Powerup::ColorVBomb:
      made = GetNewColorVBomb(x, y, at, colour, false);
      break;
    case Powerup::Plus5Move:
      made = GetNewPlusMoveChip(x, y, at, colour);
      break;
    case Powerup::BringDownObject:
      made = GetBringDownChip(x, y, at);
      break;
    case Powerup::OreoCracker:
      made = GetOreoCrackerChip(x, y, at);
      break;
    case Powerup::CandyChip:
      made = GetNewCandyChip(x, y, at, false);
      break;
    case Powerup::ColorRandomLineBomb: {
      // The draw is 0, 1 or 2: 0 makes a horizontal line bomb, 1 a vertical one, and 2 makes
      // nothing, so the old chip stays.
      const int r = engine::Random::range(0, 3);
      if (r == 0)
        made = GetNewColorHBomb(x, y, at, colour, false);
      else if (r == 1)
        made = GetNewColorVBomb(x, y, at, colour, false);
      break;
    }
    case Powerup::Chameleon:
      made = GetNewSimpleChip(x, y, at, colour);
      if (auto* simple = dynamic_cast<SimpleChip*>(made)) simple->SetPowerupChameleon();
      break;
    default:
      break;
  }
  if (!made) return old;
  // By now MakeChip has put the new piece in the slot, so the old object can go to the pool
  // without leaving the cell empty.
  if (old && old != made) BoardPools::Despawn(BoardPools::kBlocks, old->gameObject());
  return made;
}

// Turns one randomly drawn simple chip into the given kind, keeping its colour through the -1.
// Each turn of the loop either removes a candidate or returns, so it ends. A drawn chip that has
// no slot also ends the search, without a second draw.
void BoardManager::AddPowerup(Powerup kind) {
  if (!slotGroup) return;
  std::vector<SimpleChip*> candidates = slotGroup->getComponentsInChildren<SimpleChip>();
  // Candidates that are already on their way out are dropped; when none are left nothing happens.
  while (!candidates.empty()) {
    const size_t i = static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())));
    SimpleChip* c = candidates[i];
    if (c->destroing) {
      candidates.erase(candidates.begin() + static_cast<long>(i));
      continue;
    }
    SlotForChip* holder = c->parentSlot.get();
    if (holder && holder->slot) AddPowerup(holder->slot->x, holder->slot->y, kind, -1);
    return;
  }
}

// The result speaks only of the blocker on this cell: it is what BlockCrush returns, so a crush
// that destroyed just a chip still yields false. Moving and rotating groups are told of the hit
// first, even if the cell then refuses to be crushed.
bool BoardManager::SlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip,
                             int addScoreBlockCount, int fromCrushId, Side crushDir, bool doPaintJelly, int subId) {
  if (boardData) {
    for (auto& group : boardData->listMovingSlot) group.CheckTriggerCrushSlot(x, y);
    for (auto& group : boardData->listRotationSlot) group.CheckTriggerCrushSlot(x, y);
  }
  if (Slot* slot = GetSlot(x, y)) {
    if (!slot->canBeCrush) return false;
    BlockInterface* block = slot->GetBlock();
    // These two blockers take the hit themselves but do not let it spread to the neighbours.
    if (block && (block->blockType == IBlockType::ChocolateJail || block->blockType == IBlockType::GreenSlimeChild))
      radius = false;
    if (!block) {
      // A blocker on the cell keeps its floor; on a jelly level the crush paints instead, and in the duel
      // only the player's crushes wear rock candy down.
      const GoalTarget target = MapData::main ? MapData::main->target : GoalTarget::NotAssign;
      GameMain* gm = GameMain::main.get();
      if (target == GoalTarget::Jelly) {
        if (doPaintJelly) slot->PaintJelly(true);
      } else if (target != GoalTarget::RescueVS || !gm || gm->currentTurn == VSTurn::Player) {
        slot->RockCandyCrush();
      }
    }
    Chip* chip = slot->GetChip();
    if (includeCrushChip && chip && !chip->isMuteki) {
      // Scored before anything is destroyed or swapped, while the chip's id can still be read. A
      // chip whose object is inactive scores but is not destroyed.
      SetScore(x, y, scoreType, chip->id, addScoreBlockCount);
      if (chip->gameObject()->activeInHierarchy()) {
        // A line bomb struck along its own line fires across it.
        const bool across =
            (chip->chipType == ChipType::HBomb && (crushDir == Side::Right || crushDir == Side::Left)) ||
            (chip->chipType == ChipType::VBomb && (crushDir == Side::Top || crushDir == Side::Bottom));
        if (across)
          chip =
              AddPowerup(x, y, chip->chipType == ChipType::HBomb ? Powerup::ColorVBomb : Powerup::ColorHBomb, chip->id);
        if (chip) chip->DestroyChip(fromCrushId, crushDir, false);
      }
    }
  }
  return BlockCrush(x, y, radius, fromCrushId, subId);
}

void BoardManager::DelaySlotCrush(float delay, int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip,
                                  int addScoreBlockCount, int fromCrushId, Side crushDir, bool doPaintJelly,
                                  int subId) {
  startRoutine(DelaySlotCrushRoutine(delay, x, y, radius, scoreType, includeCrushChip, addScoreBlockCount, fromCrushId,
                                     crushDir, doPaintJelly, subId));
}

engine::Routine BoardManager::DelaySlotCrushRoutine(float delay, int x, int y, bool radius, ScoreType scoreType,
                                                    bool includeCrushChip, int addScoreBlockCount, int fromCrushId,
                                                    Side crushDir, bool doPaintJelly, int subId) {
  // A crush still to come keeps the board from reading quiet, also where it will find an empty cell.
  BusyHold pending;
  pending.Raise(&GameMain::matching);
  const GameMain* gm = GameMain::main.get();
  // The epoch is noted before the wait, so that a reset during the delay shows up as a different
  // number.
  const uint64_t epoch = gm ? gm->ResetEpoch() : 0;
  co_await engine::seconds(delay);
  pending.Lower();
  // A board built again meanwhile (a retry) is not hit by a crush meant for the one before it.
  if (gm && (GameMain::main.get() != gm || gm->ResetEpoch() != epoch)) co_return;
  SlotCrush(x, y, radius, scoreType, includeCrushChip, addScoreBlockCount, fromCrushId, crushDir, doPaintJelly, subId);
}

// Hits the blocker on the cell or, with radius set and no blocker there, those on the four
// straight neighbours that accept a nearby crush. A cell without a slot also counts as having no
// blocker, so its neighbours can still be hit. Neighbour hits do not show in the result.
bool BoardManager::BlockCrush(int x, int y, bool radius, int fromCrushId, int subId) {
  Slot* slot = GetSlot(x, y);
  if (slot && !slot->canBeCrush) return false;
  if (!GetBlock(x, y) && radius) {
    for (Side side : Utils::straightSides) {
      const int nx = x + Utils::SideOffsetX(side), ny = y + Utils::SideOffsetY(side);
      Slot* n = GetSlot(nx, ny);
      if (n && !n->canBeCrush) continue;
      BlockInterface* near = GetBlock(nx, ny);
      if (near && near->CanBeCrushedByNearSlot()) near->BlockCrush(fromCrushId, subId);
    }
  }
  // Looked up again, since the neighbour crushes above have run in between.
  BlockInterface* block = GetBlock(x, y);
  if (!block) return false;
  // Read before the hit, which may itself set the flag. True is returned only for a blocker that
  // was not yet being destroyed, so repeated hits on a dying one are not reported again.
  const bool wasDestroying = block->destroying;
  block->BlockCrush(fromCrushId, subId);
  return !wasDestroying;
}

// Adds points and shows them at the cell. In the duel the CPU's turn earns nothing, and neither
// does ScoreType::None or a cell without a slot.
void BoardManager::SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount) {
  GameMain* gm = GameMain::main.get();
  if (!gm) return;
  if (MapData::main && MapData::main->target == GoalTarget::RescueVS && gm->currentTurn == VSTurn::CPU) return;
  if (scoreType == ScoreType::None || !GetSlot(x, y)) return;
  int score = ScoreManager::GetScoreUnit(scoreType);
  if (addScoreBlockCount > 0) score += addScoreBlockCount * ScoreManager::baseBlockScore;
  // The combo multiplies the block bonus too: a unit of 10 plus 2 blocks at a base of 5 gives 20,
  // and a combo of 3 makes it 60. A combo of 0 counts as 1, and bonus time leaves the multiplier
  // out.
  if (!gm->isBonusTime) score *= std::max(1, gm->ComboCount());
  // Score receives the new total, while the effect below shows only the points of this hit.
  gm->Score(gm->score + score);
  ScoreEffect::SetScoreEffect(score, GetSlotPosition(x, y), colorId);
}

// The order is fixed: all neighbour links are written afresh first, and only then do tunnels and
// walls cut them. The other way round, setNearSlot would put the cut links back.
void BoardManager::RefreshNearSlots() {
  for (Slot* s : AllSlots())
    for (Side side : Utils::allSides) s->setNearSlot(side, GetNearSlot(s->x, s->y, side));
  RefreshTunnelWall();
  RefreshWall();
  SlotGravity::Reshading();
}

// Lines the slot's chip up exactly one cell behind the moving chip ahead of it and copies its
// speed, so the two fall as a column without a gap or an overlap. It does nothing when either chip
// is missing or the one ahead stands still.
void BoardManager::SetChipPositionNextDownChip(int x, int y) {
  Slot* slot = GetSlot(x, y);
  Chip* c = slot ? slot->GetChip() : nullptr;
  Slot* down = slot ? slot->GetNearSlotDropDown() : nullptr;
  Chip* d = down ? down->GetChip() : nullptr;
  if (!c || !d || !d->move) return;
  engine::Vec3 p = d->transform().position();
  switch (slot->dropDirection) {
    case DropDirection::Right:
      p.x -= slotoffset;
      break;
    case DropDirection::Left:
      p.x += slotoffset;
      break;
    case DropDirection::Up:
      p.y -= slotoffset;
      break;
    default:
      // Falling down, behind means above: with the lower chip at y 2.3 and a slotoffset of 1, this
      // chip goes to 3.3.
      p.y += slotoffset;
      break;
  }
  c->transform().setPosition(p);
  c->velocity = d->velocity;
}

// Makes the line piece that starts at one cell and points to the next. Opposite directions share
// an angle, since a line looks the same both ways; a direction that matches no case, such as
// straight up, keeps 0.
engine::GameObject* BoardManager::GetNewFruitBoxDragLine(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = (to - from).normalized();
  auto near = [&d](engine::Vec3 v) { return (d - v.normalized()).length() < 0.1f; };
  float angle = 0;
  if (d == engine::Vec3{1, 0, 0} || d == engine::Vec3{-1, 0, 0})
    angle = 90;
  else if (near(dragLineRotationVector45_1) || near(dragLineRotationVector45_2))
    angle = -45;
  else if (near(dragLineRotationVectorM45_1) || near(dragLineRotationVectorM45_2))
    angle = 45;
  engine::GameObject* go = engine::Templates::instantiate("Board/DragLine");
  if (!go) return nullptr;
  // Half a slot along the direction is the midpoint between two straight neighbours: from x 0
  // toward x 1 with a slotoffset of 1, the line sits at 0.5.
  go->transform().setPosition(from + d * (slotoffset * 0.5f));
  go->transform().setRotation(engine::Quat::euler({0, 0, angle}));
  return go;
}

}  // namespace game
