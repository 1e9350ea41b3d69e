/*
 * Takes knots off a chain of linked ribbon pieces and unrolls the chain once the board lets it go.
 * BlockCrush drops one knot per hit and starts RemoveKnotEffect; if that was the last knot here
 * and the board agrees, the routine starts both neighbours through RemoveNextRibbon and removes
 * its own piece. A neighbour is given startDir and CanRemoveRibbon before its BlockCrush, and its
 * RemoveRibbonEffect rolls across the cell and passes the step on until an end piece stops it.
 * Neighbours are started while this link still has its slot, because their direction is worked out
 * from it.
 */
#include "game/board/blockers/Ribbon.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/board/BoardManager.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/blockers/BlockerEffects.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

using E = SpawnStringEffectType;

engine::Vec3 EdgeMiddle(Side side, float z) {
  const float d = Ribbon::kEdge;
  switch (side) {
    case Side::Top:
      return {0, d, z};
    case Side::Bottom:
      return {0, -d, z};
    case Side::Right:
      return {d, 0, z};
    case Side::Left:
      return {-d, 0, z};
    default:
      return {0, 0, z};
  }
}

void Turn(engine::GameObject* go, engine::Vec3 euler) {
  if (go) go->transform().setLocalRotation(engine::Quat::euler(euler));
}

bool Has(const std::string& name, char c) { return name.find(c) != std::string::npos; }

// Corners: the cell corner between the two open sides, and the quarter the roller swings by when it
// comes in from `from` (0 for a side the corner does not open).
struct Corner {
  const char* name;
  engine::Vec3 pivot;
  Side inA;
  float turnA;
  Side inB;
  float turnB;
};
// A turn of 270 ends where a clockwise quarter would. For "BL" entered from Left, the swing about
// (-34, -34) takes the point (-34, 0) on the left to (0, -34) on the bottom; entered from Bottom,
// 90 takes it back.
constexpr Corner kCorners[] = {
    {"BL", {-34, -34, 0}, Side::Left, 270, Side::Bottom, 90},
    {"TL", {-34, 34, 0}, Side::Left, 90, Side::Top, 270},
    {"TR", {34, 34, 0}, Side::Right, 270, Side::Top, 90},
    {"BR", {34, -34, 0}, Side::Right, 90, Side::Bottom, 270},
};

const Corner* CornerOf(const std::string& name) {
  for (const Corner& c : kCorners)
    if (name == c.name) return &c;
  // Straight and end pieces have no entry; DoMoveRoller takes null to mean a straight run.
  return nullptr;
}

}  // namespace

std::string Ribbon::PictureOf(const std::string& ribbonName) {
  std::string lower;
  // The cast matters because std::tolower is undefined for a negative char. "BL" gives
  // "blocker_ribbon_bl".
  for (char c : ribbonName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "blocker_ribbon_" + lower;
}

void Ribbon::Initialize(const std::string& ribbonName) {
  if (Slot* s = slot.get()) s->gravity = false;
  curRibbonName = ribbonName;
  if (auto* sr = getComponentInChildren<engine::SpriteRenderer>(true)) sr->setSprite(engine::Sprites::load(PictureOf(ribbonName)));
}

void Ribbon::ShowPicture(bool show) {
  // The ribbon's own picture, not the knots and effects under it.
  if (auto* sr = getComponentInChildren<engine::SpriteRenderer>(true)) sr->setEnabled(show);
}

void Ribbon::RotateKnot(engine::GameObject* go) const { Turn(go, {0, 0, Has(curRibbonName, 'V') ? 270.f : 0.f}); }

void Ribbon::CreateKnot(int level, const std::string& ribbonName) {
  if (level < 1 || level > kMaxKnot) return;
  // Level and name are stored before the knot object is sought, so hits are counted rightly even
  // when no picture can be made.
  knotLevel = level;
  curRibbonName = ribbonName;
  if (dicKnot.count(level) && dicKnot[level]) return;
  ContentAssistant* content = ContentAssistant::main.get();
  engine::GameObject* knot = content ? content->GetItem("Obstacle_Knot_" + std::to_string(level)) : nullptr;
  if (!knot) return;
  knot->transform().setParent(&transform(), false);
  knot->transform().setLocalPosition({0, 0, 0});
  RotateKnot(knot);
  dicKnot[level] = knot;
}

Ribbon* Ribbon::GetOtherRibbon(const Ribbon* startRibbon) const {
  // Coming from prevRibbon gives nextRibbon, and the other way round. At an end with no
  // prevRibbon, a walk that came from nextRibbon gets null from this first test.
  if (prevRibbon.get() != startRibbon) return prevRibbon.get();
  if (nextRibbon.get() != startRibbon) return nextRibbon.get();
  return nullptr;
}

Side Ribbon::GetDirectionStartEffect(const Slot* target) const {
  const Slot* s = slot.get();
  if (!s || !target) return Side::Null;
  // The answer is the side of the target that faces this ribbon, where the roller will enter: from
  // x 5 to a target at x 4 it is Right. Null means the same cell or a missing slot.
  if (s->x > target->x) return Side::Right;
  if (s->x < target->x) return Side::Left;
  if (s->y > target->y) return Side::Top;
  if (s->y < target->y) return Side::Bottom;
  return Side::Null;
}

void Ribbon::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (knotLevel == 0) {
    // With no knots left an ordinary hit does nothing; the permission comes from a neighbour's
    // RemoveNextRibbon and is used up here, so the removal cannot be started twice by it.
    if (!CanRemoveRibbon) return;
    CanRemoveRibbon = false;
    startRoutine(RemoveRibbonEffect());
    return;
  }
  if (auto it = dicKnot.find(knotLevel); it != dicKnot.end()) {
    if (it->second) engine::destroy(it->second.get());
    dicKnot.erase(it);
  }
  // Lowered before the routine starts, because RemoveKnotEffect reads knotLevel to learn how many
  // are left.
  --knotLevel;
  startRoutine(RemoveKnotEffect());
}

engine::GameObject* Ribbon::PlaceEffect(SpawnStringEffectType type, float life) {
  Slot* s = slot.get();
  // Hung under the slot so that the effect can outlast the ribbon, which is destroyed at the end
  // of its step.
  return BlockerEffects::ShowUnder(type, s ? s->gameObject() : gameObject(), {0, 0, kEffectDepth}, life);
}

engine::Routine Ribbon::RemoveKnotEffect() {
  // The chain still to go keeps the board from reading quiet (each link's cut starts the next one's
  // before it ends), so no turn ends and no move is taken while cells are about to open.
  BusyHold working;
  working.Raise(&GameMain::matching);
  const int left = knotLevel;
  BoardManager* bm = BoardManager::main.get();
  const Slot* s = slot.get();
  if (left == 0 && bm && s && bm->CheckCanRemoveRibbonBlock(s->x, s->y, this)) {
    bm->ReplaceRibbonLink(s->x, s->y, this);
    ShowPicture(false);
    RotateKnot(PlaceEffect(E::RemoveRibbonStart, kStartTime));
    SoundSFX::PlayCap(SFXIndex::RibbonCut);
    co_await engine::seconds(kStartTime);
    // The neighbours go first: RemoveCurrentRibbon gives up the slot that their direction and the
    // board check are read from.
    RemoveNextRibbon();
    RemoveCurrentRibbon();
    co_return;
  }
  const float t = left == 0 ? kKnotLastTime : kKnotTime;
  // The effect kind is counted on from RemoveKnotHP1 by the knots left: 0 left gives the first
  // kind, 1 left the next, capped at kMaxKnot - 1.
  RotateKnot(PlaceEffect(static_cast<E>(static_cast<int>(E::RemoveKnotHP1) + std::min(left, kMaxKnot - 1)), t));
  SoundSFX::PlayCap(SFXIndex::RibbonCut);
  co_await engine::seconds(t);
  // The knots left now, not those left by this hit: a later hit within t has taken one more, and
  // showing this hit's count would draw a knot too many and give the link its level back.
  if (knotLevel >= 1) CreateKnot(knotLevel, curRibbonName);
}

void Ribbon::RotateRibbonEffect(engine::GameObject* go) const {
  const std::string& n = curRibbonName;
  // Letters are tested for end pieces alone, as a corner such as "TL" holds a T and an L too and
  // must be matched by its whole name.
  if (n == "H") Turn(go, {0, startDir == Side::Right ? 180.f : 0.f, 0});
  else if (n == "V") Turn(go, {0, 0, startDir == Side::Top ? 270.f : 90.f});
  else if (n == "BL" || (IsEndPiece() && Has(n, 'T'))) Turn(go, {0, 0, 0});
  else if (n == "TL" || (IsEndPiece() && Has(n, 'R'))) Turn(go, {0, 0, 270});
  else if (n == "TR" || (IsEndPiece() && Has(n, 'B'))) Turn(go, {0, 0, 180});
  else if (n == "BR" || (IsEndPiece() && Has(n, 'L'))) Turn(go, {0, 0, 90});
}

void Ribbon::RotateRoller(engine::GameObject* go) const {
  switch (startDir) {
    case Side::Right:
      Turn(go, {0, 180, 0});
      break;
    case Side::Left:
      Turn(go, {0, 0, 0});
      break;
    case Side::Top:
      Turn(go, {0, 180, 270});
      break;
    case Side::Bottom:
      Turn(go, {0, 0, 90});
      break;
    default:
      break;
  }
}

void Ribbon::DoMoveRoller(engine::GameObject* roller, float time) {
  Slot* s = slot.get();
  if (!roller || !s) return;
  const Corner* corner = CornerOf(curRibbonName);
  if (!corner) {
    // A straight run crosses the cell from the entry side to its mirror: entered from Right, it
    // goes from (kEdge, 0) to (-kEdge, 0).
    roller->transform().setLocalPosition(EdgeMiddle(startDir, kEffectDepth));
    engine::Tweens::localMove(roller->transform(), EdgeMiddle(Utils::MirrorSide(startDir), 0), time)
        .setEase(engine::Ease::Linear);
    return;
  }
  // The pivot stands under the slot, not the ribbon, which goes at the end of the step while the
  // pooled roller under it is still being given back.
  engine::GameObject* pivot = engine::GameObject::create("PivotParent", s->gameObject());
  pivot->transform().setLocalPosition(corner->pivot);
  pivot->transform().setLocalScale({1, 1, 1});
  const engine::Vec3 edge = EdgeMiddle(startDir, kEffectDepth);
  roller->transform().setParent(&pivot->transform(), false);
  // Taking the pivot off keeps the roller at the edge of the cell although it now hangs under the
  // pivot; turning the pivot then swings it round the corner.
  roller->transform().setLocalPosition(edge - corner->pivot);
  const float turn = startDir == corner->inA ? corner->turnA : startDir == corner->inB ? corner->turnB : 0;
  if (turn != 0)
    engine::Tweens::localRotate(pivot->transform(), {0, 0, turn}, time).setEase(engine::Ease::Linear);
  // The roller is the pivot's child and lives for the same time, so the extra 0.05 seconds lets it
  // be given back before the pivot goes.
  engine::destroy(pivot, time + 0.05f);
}

engine::Routine Ribbon::RemoveRibbonEffect() {
  BusyHold working;
  working.Raise(&GameMain::matching);
  ShowPicture(false);
  const std::string& n = curRibbonName;
  E cut = E::RemoveRibbonCorner;
  float t = kStepTime;
  const bool straight = n == "H" || n == "V";
  // A straight piece with no neighbours gets the end effect and its own time, and no roller, as
  // there is nothing to roll on to.
  if (straight && !prevRibbon && !nextRibbon) {
    cut = E::RemoveRibbonEnd;
    t = kEndTime;
  } else if (straight) {
    cut = E::RemoveRibbonHV;
  } else if (IsEndPiece()) {
    cut = E::RemoveRibbonEdge;
  } else if ((n == "BL" && startDir == Side::Bottom) || (n == "TL" && startDir == Side::Left) ||
             (n == "TR" && startDir == Side::Top) || (n == "BR" && startDir == Side::Right)) {
    cut = E::RemoveRibbonCornerReverse;
  }
  RotateRibbonEffect(PlaceEffect(cut, t));
  if (prevRibbon || nextRibbon) {
    engine::GameObject* roller = PlaceEffect(E::RemoveRibbonRolling, t);
    RotateRoller(roller);
    DoMoveRoller(roller, t);
  }
  loopSound = SoundSFX::Play(SFXIndex::RibbonRoll, true);
  co_await engine::seconds(t);
  // The sound was started as a loop and would go on playing after the step without this.
  loopSound.stop();
  if (IsEndPiece()) {
    Slot* s = slot.get();
    if (engine::GameObject* end = BlockerEffects::ShowUnder(E::RemoveRibbonRollingEnd, s ? s->gameObject() : nullptr,
                                                            EdgeMiddle(Utils::MirrorSide(startDir), 0), kRollingEndTime))
      RotateRoller(end);
    RemoveCurrentRibbon();
    co_return;
  }
  RemoveNextRibbon();
  RemoveCurrentRibbon();
}

void Ribbon::RemoveNextRibbon() {
  BoardManager* bm = BoardManager::main.get();
  const Slot* s = slot.get();
  for (Ribbon* other : {prevRibbon.get(), nextRibbon.get()}) {
    // A link already told to go is passed over, so the unrolling does not hit it a second time.
    if (!other || other->checkRemove) continue;
    // Direction and permission must be in place before BlockCrush: the effect it starts reads
    // startDir, and without CanRemoveRibbon a link with no knots ignores the hit.
    other->startDir = GetDirectionStartEffect(other->slot.get());
    if (bm && s && bm->CheckCanRemoveRibbonBlock(s->x, s->y, this)) other->CanRemoveRibbon = true;
    other->BlockCrush(-1, -1);
    other->checkRemove = true;
  }
}

void Ribbon::RemoveCurrentRibbon() {
  if (destroying) return;
  destroying = true;
  LeaveSlot(false);
  engine::destroy(gameObject());
}

}  // namespace game
