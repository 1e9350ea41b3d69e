// The player's swap and the swaps without animation.
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/BoardManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/combos/BombMixEffect.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/MapData.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

// Gives null if the chip, its holder or the holder's slot is missing, so callers need one test
// only.
Slot* SlotOf(const Chip* c) {
  SlotForChip* holder = c ? c->parentSlot.get() : nullptr;
  return holder ? holder->slot.get() : nullptr;
}

// Size of the match through this holder with the chips as they now stand, or 0 for none. The swap
// adds up both ends and asks only whether the sum is above 0.
int MatchWeight(SlotForChip* holder) {
  if (!holder) return 0;
  const std::optional<GameMain::Solution> s = holder->MatchAnaliz(false);
  return s ? s->count + s->boxCombinationCount : 0;
}

// The swapped pieces pass each other on slightly bent paths.
engine::Vec3 SwapPath(engine::Vec3 from, engine::Vec3 to, engine::Vec3 normal, float t, float side) {
  // The bend is 0 at t = 0, peaks at 0.2 halfway and is almost 0 again at t = 1. Opposite values
  // of side push the two pieces apart.
  const float bend = std::sin(3.14f * t) * 0.2f;
  return from + (to - from) * t + normal * (bend * side);
}

}  // namespace

void AnimationAssistant::start() { BombMixEffect::Initialize(); }

void AnimationAssistant::SwapTwoItem(Chip* a, Chip* b, Side swapDirection) {
  GameMain* gm = GameMain::main.get();
  if (!gm || !gm->isPlaying) return;
  startRoutine(SwapTwoItemRoutine(a, b, swapDirection));
}

// Runs before the swap changes anything, so a refused swap starts no turn and plays no sound. At
// least one move must be left, and no popup may be open.
bool AnimationAssistant::CanSwap(Chip* a, Chip* b) const {
  if (swaping_ || !a || !b) return false;
  Slot* sa = SlotOf(a);
  Slot* sb = SlotOf(b);
  if (!sa || !sb || sa->GetBlock() || sb->GetBlock()) return false;
  if (a->chipType == ChipType::MouseChip || b->chipType == ChipType::MouseChip) return false;
  if (sa->IsControlLock || sb->IsControlLock) return false;
  BoardManager* bm = BoardManager::main.get();
  if (!bm || !bm->boardData) return false;
  GameMain* gm = GameMain::main.get();
  if (!gm || !gm->CanIAnimate()) return false;
  if (!MapData::main || gm->moveCount < 1) return false;
  PopupManager* popups = PopupManager::InstanceOrNull();
  return !(popups && popups->IsOpenPopupNow());
}

void AnimationAssistant::RecordTutorialSwap(const Chip& a, const Chip& b) const {
  GameMain* gm = GameMain::main.get();
  BoardManager* bm = BoardManager::main.get();
  // Records only while the move count still equals the map's starting count, that is, for the
  // opening move.
  if (!gm || !bm || !bm->boardData || !MapData::main || gm->moveCount != MapData::main->moveCount) return;
  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.didAreaTutorialPlay = 0;
  const MapBoardData& d = *bm->boardData;
  // A single -1 coordinate means the map sets no tutorial swap, and the result stays 0. Otherwise
  // it becomes 1 for the tutorial pair, in either order, and -1 for another pair.
  if (d.tutorial1X == -1 || d.tutorial1Y == -1 || d.tutorial2X == -1 || d.tutorial2Y == -1) return;
  Slot* sa = SlotOf(&a);
  Slot* sb = SlotOf(&b);
  auto at = [](Slot* s, int x, int y) { return s && s->x == x && s->y == y; };
  const bool tutorial = (at(sa, d.tutorial1X, d.tutorial1Y) && at(sb, d.tutorial2X, d.tutorial2Y)) ||
                        (at(sa, d.tutorial2X, d.tutorial2Y) && at(sb, d.tutorial1X, d.tutorial1Y));
  box.didAreaTutorialPlay = tutorial ? 1 : -1;
}

engine::Routine AnimationAssistant::SwapTwoItemRoutine(engine::Ref<Chip> a, engine::Ref<Chip> b, Side swapDirection) {
  if (!CanSwap(a.get(), b.get())) co_return;
  GameMain* gm = GameMain::main.get();
  RecordTutorialSwap(*a, *b);
  gm->EventCounter();
  gm->TurnStart();
  // Decides the whole course of the swap: a mixing pair is never tested for a match and never
  // taken back.
  const bool mix = BombMixEffect::ContainsPair(a->chipType, b->chipType);
  int move = 0;
  // The swap holds the board (animate) and the swap flag however it ends.
  BusyHold animating;
  animating.Raise(&GameMain::animate);
  swaping_ = true;
  struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
  } clearSwaping{swaping_};
  const engine::Vec3 posA = SlotOf(a.get())->transform().position();
  const engine::Vec3 posB = SlotOf(b.get())->transform().position();
  // Slots with the same x swap vertically, so their paths bend sideways; the others bend up and
  // down.
  const engine::Vec3 normal = SlotOf(a.get())->x == SlotOf(b.get())->x ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 1, 0};
  SoundSFX::Play(SFXIndex::BlockSwap);
  float progress = 0;
  while (progress < swapDuration) {
    // Either chip can disappear during a wait, so both are tested again after each frame before
    // they are touched.
    if (!a || !b) co_return;
    const float t = progress / swapDuration;
    a->transform().setPosition(SwapPath(posA, posB, normal, t, 1));
    // In a mix b stays where it is and a moves onto it.
    if (!mix) b->transform().setPosition(SwapPath(posB, posA, normal, t, -1));
    progress += engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
  if (!a || !b) co_return;
  // The loop ends at the first frame past swapDuration, without having drawn t = 1, so the end
  // positions are set exactly.
  a->transform().setPosition(posB);
  if (!mix) b->transform().setPosition(posA);
  a->movementID = b->movementID = gm->GetMovementID();

  if (mix) {
    // Both are released before the mix starts; otherwise MixSwapped and TurnEnd would run with
    // this swap still marked as under way.
    swaping_ = false;
    animating.Lower();
    BombMixEffect::MixSwapped(*a, *b, swapDirection);
    if (GameMain* g = GameMain::main.get()) g->TurnEnd(true);
    co_return;
  }

  // The original holders are kept because SetChip gives the chips new ones, and taking the swap
  // back needs the old.
  engine::Ref<SlotForChip> slotA = a->parentSlot, slotB = b->parentSlot;
  if (!slotA || !slotB) co_return;
  a->swapDirection = b->swapDirection = SwapDiagonalType::None;
  // The chips must change holders before the match test, which reads the board as it stands. A
  // match at either end is enough: weights 0 and 3 give 3, and the swap is kept.
  slotB->SetChip(a.get());
  slotA->SetChip(b.get());
  ++move;
  const int matched = MatchWeight(slotA.get()) + MatchWeight(slotB.get());
  // forceSwap keeps a swap that matches nothing.
  if (matched > 0 || forceSwap) {
    gm->swapEvent += 1;
    gm->firstChipGeneration = false;
    if (move >= 1 && gm->currentTurn == VSTurn::Player) gm->TurnEnd(false);
    co_return;
  }

  SoundSFX::Play(SFXIndex::BlockMismatch);
  AppEventManager::m_TempBox.GameUnMatchedMoveBlockCount += 1;
  // Plays the path backwards from where progress stopped, which can be slightly past the end: 0.21
  // of 0.2 s gives t = 1.05. The sides are reversed, so the pieces return along the opposite
  // bends.
  while (progress > 0) {
    if (!a || !b) co_return;
    const float t = progress / swapDuration;
    a->transform().setPosition(SwapPath(posA, posB, normal, t, -1));
    b->transform().setPosition(SwapPath(posB, posA, normal, t, 1));
    progress -= engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
  if (!a || !b || !slotA || !slotB) co_return;
  a->transform().setPosition(posA);
  b->transform().setPosition(posB);
  a->movementID = b->movementID = gm->GetMovementID();
  // Until here the holders still have the swapped chips. They are put back only once the pieces
  // are home, and this path ends without calling TurnEnd.
  slotB->SetChip(b.get());
  slotA->SetChip(a.get());
  --move;
  gm->firstChipGeneration = false;
}

void AnimationAssistant::SwapTwoItemNow(Chip* a, Chip* b) {
  if (!a || !b || a == b) return;
  Slot* sa = SlotOf(a);
  Slot* sb = SlotOf(b);
  if (!sa || !sb || sa->GetBlock() || sb->GetBlock()) return;
  if (GameMain* gm = GameMain::main.get()) a->movementID = b->movementID = gm->GetMovementID();
  // Saved first: once b's holder takes a, a->parentSlot no longer leads to the holder that b must
  // go to.
  engine::Ref<SlotForChip> holderA = a->parentSlot;
  b->parentSlot->SetChip(a);
  holderA->SetChip(b);
}

void AnimationAssistant::ShakeChip(Chip* chip) {
  if (!chip) return;
  engine::Transform& t = chip->transform();
  engine::Sequence seq = engine::Tweens::sequence();
  seq.append(engine::Tweens::localRotate(t, {0, 0, -10}, 0.05f))
      .append(engine::Tweens::localRotate(t, {0, 0, 10}, 0.06f).setLoops(7, engine::LoopType::Yoyo))
      .append(engine::Tweens::localRotate(t, {0, 0, 0}, 0.05f));
  seq.setTarget(chip->gameObject());
}

void AnimationAssistant::Explode(engine::Vec3 center, float radius, float force) {
  BoardManager* bm = BoardManager::main.get();
  // Refusing a radius of 0 also keeps the division below valid.
  if (!bm || !bm->slotGroup || radius <= 0) return;
  for (Chip* c : bm->slotGroup->getComponentsInChildren<Chip>()) {
    const engine::Vec3 offset = c->transform().position() - center;
    const float d = offset.length();
    if (d > radius) continue;
    const float falloff = (radius - d) / radius;
    // offset is not normalised, so the push depends on distance twice. With radius 4, a chip at
    // distance 2 has falloff 0.5 and gains 2 * 0.25 = 0.5 times force, pointing away from the
    // centre. It is zero at the centre and at the rim, and adds to any impulse the chip already
    // has.
    c->impulse += offset * (force * falloff * falloff);
  }
}

}  // namespace game
