/*
 * Turns candies of one colour into specials and then sets off those and the matching specials that
 * were already there. MixEffect runs it all in order: gather the targets, convert them one by one,
 * pause, detonate one by one, then release its holds. Both lists hold cells rather than chips,
 * because a conversion replaces the chip and an earlier blast may remove it.
 */
#include "game/board/combos/RainbowBombMixEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/combos/ComboBeam.h"
#include "game/board/combos/DropLockHold.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"

namespace game {

namespace {

constexpr float kStep = 0.1f;
constexpr float kBeforeSettingOff = 0.3f;
constexpr float kBeamLife = 0.45f;

bool IsLineBomb(Powerup p) { return p == Powerup::ColorHBomb || p == Powerup::ColorVBomb; }

}  // namespace

void RainbowBombMixEffect::StartMixEffect() { startRoutine(MixEffect()); }

// The two line bombs count as one kind: a ColorHBomb mix sets off VBomb chips as well. A kind not
// handled here matches nothing, so only the newly made specials go off.
bool RainbowBombMixEffect::SetsOff(Powerup kind, ChipType chip) {
  if (IsLineBomb(kind)) return chip == ChipType::HBomb || chip == ChipType::VBomb;
  if (kind == Powerup::SimpleBomb) return chip == ChipType::SimpleBomb;
  return kind == Powerup::CandyChip && chip == ChipType::CandyChip;
}

// A targetId of -1 means that no colour was given, and the most common one among the plain candies
// is taken.
std::vector<engine::Ref<SlotForChip>> RainbowBombMixEffect::ConversionTargets() const {
  const std::vector<Chip*> plain = Candidates([](const Chip& c) { return c.chipType == ChipType::SimpleChip; });
  return HoldersOf(plain, targetId == -1 ? MostCommonColour(plain) : targetId);
}

std::vector<engine::Ref<SlotForChip>> RainbowBombMixEffect::SpecialsOnBoard() const {
  std::vector<engine::Ref<SlotForChip>> out;
  const Powerup kind = targetBomb;
  for (Chip* c : Candidates([kind](const Chip& chip) { return SetsOff(kind, chip.chipType); }))
    out.emplace_back(c->parentSlot.get());
  return out;
}

void RainbowBombMixEffect::Convert(SlotForChip& target, Cell from) {
  Slot* cell = target.slot.get();
  BoardManager* bm = BoardManager::main.get();
  if (!cell || !bm) return;
  // Drawn afresh for every target, so one mix can lay both rows and columns. The result is again a
  // line bomb, so the test holds for the next target too.
  if (IsLineBomb(targetBomb))
    targetBomb = engine::Random::range(0, 2) == 0 ? Powerup::ColorHBomb : Powerup::ColorVBomb;
  // The colour is read before AddPowerup puts the special in place. With no chip it is -1, which
  // gives a white beam.
  Chip* old = target.GetChip();
  const int colour = old ? old->id : -1;
  bm->AddPowerup(cell->x, cell->y, targetBomb, -1);
  ComboBeam::Shoot(bm->GetSlotPosition(from.x, from.y), nullptr, bm->GetSlotPosition(cell->x, cell->y),
                   ComboBeam::CandyColour(colour), kBeamLife);
}

// The chip is fetched before the block is hit, so the special that was in the cell at the start is
// the one destroyed.
void RainbowBombMixEffect::SetOff(SlotForChip& holder, bool jelly) {
  Chip* chip = holder.GetChip();
  Slot* slot = holder.slot.get();
  if (slot && jelly) slot->PaintJelly(true);
  if (BlockInterface* block = slot ? slot->GetBlock() : nullptr) block->BlockCrush(-1, -1);
  // A blocker still standing takes a second hit instead and keeps the special in place.
  if (chip) chip->DestroyChip(-1, Side::Null, false);
}

engine::Routine RainbowBombMixEffect::MixEffect() {
  while (!parentSlot) co_await engine::nextFrame();
  const Cell cell = Settle();
  ShowRainbowUse();
  // Being local to the routine, the claim is also given up by its destructor if the routine is
  // torn down before Lower.
  DropLockHold dropLock;
  dropLock.Raise();
  IsMatching(true);
  CountEvent();
  StartLoopSound();
  std::vector<engine::Ref<SlotForChip>> targets = ConversionTargets();
  Utils::Shuffle(&targets);
  // The specials already on the board go off first, then the new ones in the order they were made.
  std::vector<engine::Ref<SlotForChip>> detonation = SpecialsOnBoard();
  for (const auto& target : targets) {
    if (target) {
      Convert(*target, cell);
      detonation.push_back(target);
    }
    SoundSFX::PlayCap(SFXIndex::Fusion);
    co_await engine::seconds(kStep);
  }
  co_await engine::seconds(kBeforeSettingOff);
  CountEvent();
  for (const auto& holder : detonation) {
    // Looked up only now, since the cell may have changed after it was listed. Ten specials still
    // in place take 1 s.
    Chip* chip = holder ? holder->GetChip() : nullptr;
    // One that an earlier blast has taken already costs no time.
    if (!chip || chip->destroing) continue;
    SetOff(*holder, cell.jelly);
    co_await engine::seconds(kStep);
  }
  co_await engine::seconds(kStep);
  IsMatching(false);
  // Lowered only after one more step has passed since the last blast, so candies do not start to
  // fall in the middle of the chain.
  dropLock.Lower();
  FinalCrush(cell.x, cell.y, ScoreType::Match3);
  GiveBackRainbowUse();
  StopLoopSound();
  SoundSFX::Play(SFXIndex::RainbowBombEnd);
  Finish();
}

}  // namespace game
