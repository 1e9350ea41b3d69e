/*
 * Moves a crow by exchanging the contents of two cells, and removes it when hit. MoveCrow starts
 * Walk, which picks a random eligible neighbour, animates both partners and, after the wait,
 * rewrites block, chip, gravity and slot together. BlockCrush starts RemoveCrow, which plays the
 * hit, hands a pooled flying copy to GameMain and destroys this object. leaving_ keeps
 * GameMain::matching raised during the removal, and isLockOnCrowMove reserves a chip until the
 * exchange is done.
 */
#include "game/board/blockers/Crow.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringGamePlaying.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

void Crow::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
  aniType = IdleKind();
  RememberPlacedEvent();
}

void Crow::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  GameMain* gm = GameMain::main.get();
  const int now = gm ? gm->eventCount : 0;
  // A hit is dropped once removal has begun or when eventCountBorn already equals the current
  // event number; with no GameMain that number is taken as 0.
  if (destroying || eventCountBorn == now) return;
  destroying = true;
  eventCountBorn = now;
  leaving_.Raise(&GameMain::matching);
  startRoutine(RemoveCrow());
}

void Crow::PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& prop) { PlayIdleStaggered(prop); }

void Crow::MoveCrow() { startRoutine(DoMoveCrow()); }

engine::Routine Crow::DoMoveCrow() { return Walk(); }

bool Crow::CanWalkOnto(const Chip& chip) const { return !chip.isLockOnCrowMove; }

std::vector<std::pair<Side, Slot*>> Crow::NeighbourChips(bool (*test)(const Crow&, const Chip&)) const {
  std::vector<std::pair<Side, Slot*>> out;
  BoardManager* bm = BoardManager::main.get();
  const Slot* s = slot.get();
  if (!bm || !s) return out;
  for (Side side : Utils::straightSides) {
    Slot* n = bm->GetNearSlot(s->x, s->y, side);
    // A cell with a block on it is passed over even if a candy lies under the block; an empty cell
    // fails at the chip check.
    if (!n || n->GetBlock()) continue;
    if (const Chip* c = n->GetChip(); c && test(*this, *c)) out.emplace_back(side, n);
  }
  return out;
}

void Crow::Face(Side side) {
  const float s = FacingScale();
  if (engine::GameObject* body = ObjHide.get()) body->transform().setLocalScale({side == Side::Right ? -s : s, s, s});
}

engine::Routine Crow::Walk() {
  const auto candidates = NeighbourChips([](const Crow& me, const Chip& c) { return me.CanWalkOnto(c); });
  if (candidates.empty()) co_return;
  const auto [side, chosen] = candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
  // A step up or down keeps the last sideways facing, as the picture has just a left and a right.
  if (side == Side::Right || side == Side::Left) dir = side;
  Face(dir);
  // Both are kept as Refs and looked up again after the wait, as either may be gone by then.
  engine::Ref<Slot> target = chosen;
  engine::Ref<Chip> chip = chosen->GetChip();
  // Set before the first wait, so another crow starting its walk meanwhile fails CanWalkOnto for
  // this candy and picks a different one.
  chip->isLockOnCrowMove = true;
  if (engine::GameObject* body = ObjHide.get()) body->setActive(false);
  SoundSFX::PlayCap(SFXIndex::CrowMove);
  const engine::Vec3 from = transform().position(), to = target->transform().position();
  const float time = GameMain::CrowMovingTime;
  if (engine::GameObject* fx = BlockerEffects::ShowPlaying(MoveEffect(), from, time)) {
    fx->transform().setLocalScale({dir == Side::Right ? -1.f : 1.f, 1, 1});
    // Delay and duration add up to time, so the effect arrives together with the candy: at a time
    // of 0.5 it would rest 0.0833 s and fly 0.4167 s.
    engine::Tweens::move(fx->transform(), to, time - MoveEffectDelay())
        .setDelay(MoveEffectDelay())
        .setEase(engine::Ease::Linear);
  }
  engine::Tweens::move(chip->transform(), from, time).setEase(engine::Ease::Linear);
  co_await engine::seconds(time);
  Slot* old = slot.get();
  Slot* next = target.get();
  if (!old || !next) co_return;
  // Trade places: the crow's cell takes the candy, the candy's cell takes the crow.
  old->SetBlock(nullptr);
  // Copied before next->gravity is cleared below; the other way round the vacated cell would be
  // left with its gravity off.
  old->gravity = next->gravity;
  if (Chip* c = chip.get()) {
    old->SetChip(c);
    c->transform().setPosition(old->transform().position());
    c->isLockOnCrowMove = false;
  }
  next->SetBlock(this);
  slot = next;
  next->gravity = false;
  transform().setPosition(next->transform().position());
  if (engine::GameObject* body = ObjHide.get()) body->setActive(true);
}

engine::Routine Crow::RemoveCrow() {
  BoardManager* bm = BoardManager::main.get();
  // Taken off the list before the first wait, together with dead entries, so users of the list no
  // longer meet a crow that is leaving.
  if (bm) std::erase_if(bm->listCrowBlock, [this](const engine::Ref<BlockInterface>& b) { return !b || b.get() == this; });
  if (GoalKind() == CollectBlockType::Crow) SoundSFX::PlayCap(SFXIndex::CrowHit);
  if (GameMain* gm = GameMain::main.get()) gm->PrevThrowCollectItem(GoalKind());
  if (engine::GameObject* body = ObjHide.get()) body->setActive(false);
  BlockerEffects::ShowPlaying(BeAttackedEffect(), transform().position(), kBeAttackedTime);
  co_await engine::seconds(kBeAttackedTime);
  GameMain* gm = GameMain::main.get();
  engine::GameObject* fx = SpawnStringGamePlaying::GetSpawnObject(RemoveEffect());
  if (fx) {
    fx->transform().setPosition(transform().position());
    fx->transform().setRotation(engine::Quat{});
    fx->transform().setLocalScale({1, 1, 1});
    // A pooled copy keeps what its last flight did to it.
    for (auto* sr : fx->getComponentsInChildren<engine::SpriteRenderer>(true)) sr->setColor(engine::Color::white());
    Utils::SetLayers(fx, engine::Layers::nameToLayer("GameEffect"));
  }
  const size_t kind = static_cast<size_t>(GoalKind());
  if (gm && gm->countOfEachTargetCount[kind] > 0) {
    SoundSFX::PlayCap(SFXIndex::CrowFly);
  } else if (fx) {
    // The goal is met: the crow only flies off up and to the left, fading.
    for (auto* sr : fx->getComponentsInChildren<engine::SpriteRenderer>(true)) engine::Tweens::fade(*sr, 0, kFlyAwayTime);
    const engine::Vec3 local = fx->transform().localPosition();
    engine::Tweens::localMove(fx->transform(), local + engine::Vec3{-BoardManager::slotoffset, BoardManager::slotoffset, 0},
                              kFlyAwayTime)
        .setSnapping();
    // Run on GameMain, because this crow is destroyed below while the 0.583 s flight is still
    // under way.
    if (gm) gm->startRoutine(Utils::LookAtTarget(fx, kFlyAwayTime));
    SoundSFX::PlayCap(SFXIndex::CrowFlyShort);
  }
  if (gm) gm->ThrowCollectItem(fx, GoalKind(), kThrowDelay, BoardPools::kGamePlaying);
  LeaveSlot(false);
  leaving_.Lower();
  engine::destroy(gameObject());
}

}  // namespace game
