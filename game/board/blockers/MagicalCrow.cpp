/*
 * Gives the crow's turn its peck: when a neighbouring piece may be pecked, DoMoveCrow awaits Peck,
 * otherwise it waits a frame and walks. Peck claims its piece by writing this crow into the
 * piece's targetAttakMagicCrow, and Peckable and CanWalkOnto both refuse a piece so claimed. The
 * claim is made before the first wait, so a crow that chooses while the peck is playing finds the
 * piece taken.
 */
#include "game/board/blockers/MagicalCrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/foundation/SoundSFX.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

// Specials and other pieces, but no goal piece: a pecked piece vanishes uncounted, so a pecked number
// chocolate would stop its chain of numbers (and its goal) for good, as a bring-down piece or a milk
// cracker would be lost to theirs.
bool Peckable(const Crow& /*me*/, const Chip& c) {
  switch (c.chipType) {
    case ChipType::SimpleChip:
    case ChipType::BringDown:
    case ChipType::OreoCracker:
    case ChipType::NumberChocolate:
      return false;
    default:
      return !c.targetAttakMagicCrow;
  }
}

}  // namespace

void MagicalCrow::PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) {
  if (type == IdleAnimationType::Crow) return;
  Crow::PlayIdleAnimation(type, prop);
}

// A claimed piece stays on its cell until Peck hides it, so without the second test a crow could
// walk onto a piece that is about to vanish.
bool MagicalCrow::CanWalkOnto(const Chip& chip) const { return Crow::CanWalkOnto(chip) && !chip.targetAttakMagicCrow; }

engine::Routine MagicalCrow::DoMoveCrow() {
  if (NeighbourChips(Peckable).empty()) {
    co_await engine::nextFrame();
    engine::Routine walk = Walk();
    co_await std::move(walk);
    co_return;
  }
  engine::Routine peck = Peck();
  co_await std::move(peck);
}

engine::Routine MagicalCrow::DoMoveNormal() {
  engine::Routine walk = Walk();
  co_await std::move(walk);
  if (NeighbourChips(Peckable).empty()) co_return;
  engine::Routine peck = Peck();
  co_await std::move(peck);
}

engine::Routine MagicalCrow::Peck() {
  const auto candidates = NeighbourChips(Peckable);
  if (candidates.empty()) co_return;
  if (GameMain* gm = GameMain::main.get()) ++gm->magicalCrowHitCount;
  const auto [side, target] = candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
  // A target above or below leaves dir alone, so the crow keeps the way it last faced.
  if (side == Side::Right || side == Side::Left) dir = side;
  engine::Ref<Chip> chip = target->GetChip();
  chip->targetAttakMagicCrow = this;
  Face(dir);
  if (engine::GameObject* body = ObjHide.get()) body->setActive(false);
  const float s = FacingScale();
  // Right is shown by mirroring x: with a FacingScale of 0.8 the effect gets (-0.8, 0.8, 0.8).
  if (engine::GameObject* fx = BlockerEffects::ShowPlaying(SpawnStringGamePlayingType::MagicalCrowAttack,
                                                           transform().position(), kAttackEffectTime))
    fx->transform().setLocalScale({dir == Side::Right ? -s : s, s, s});
  const engine::Vec3 pecked = target->transform().position();
  co_await engine::seconds(kPeckSoundWait);
  SoundSFX::PlayCap(SFXIndex::CrowBoomBlock);
  co_await engine::seconds(kPeckWait);
  BlockerEffects::ShowPlaying(SpawnStringGamePlayingType::MagicalCrowAttackedBlock, pecked, kAttackedBlockTime);
  co_await engine::seconds(kHideWait);
  // The piece goes 0.7 seconds in (0.26 + 0.34 + 0.1); it may have been destroyed during those
  // waits, hence the check.
  if (Chip* c = chip.get()) c->HideChip(true);
  co_await engine::seconds(kShowWait);
  if (engine::GameObject* body = ObjHide.get()) body->setActive(true);
}

}  // namespace game
