/*
 * Builds the strands and button of a yarn cell and takes them apart through timed routines. A hit
 * lowers the button's level at once and leaves the visuals to ProcessCrushClothButton. At level
 * zero that routine starts one path per side, and each path cuts strands, destroys its cell and
 * hands the same side on to the linked neighbour. dicYarn holds the links a path follows, while
 * dicYarnImg holds the drawn strands, whose absence tells a path that a far button is finished.
 */
#include "game/board/blockers/Yarn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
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

// Gives null when the template can't be had; callers then record nothing, so a later call can try
// again.
engine::GameObject* MakeUnder(const std::string& name, engine::GameObject* parent, engine::Vec3 local) {
  ContentAssistant* content = ContentAssistant::main.get();
  engine::GameObject* go = content ? content->GetItem(name) : nullptr;
  if (!go) return nullptr;
  go->transform().setParent(&parent->transform(), false);
  go->transform().setLocalPosition(local);
  return go;
}

engine::Vec3 StrandOffset(Side side) {
  const float d = Yarn::kStrandOffset;
  switch (side) {
    case Side::Top:
      return {0, d, 0};
    case Side::Bottom:
      return {0, -d, 0};
    case Side::Right:
      return {d, 0, 0};
    default:
      return {-d, 0, 0};
  }
}

}  // namespace

void Yarn::Initialize() {
  if (Slot* s = slot.get()) s->gravity = false;
}

void Yarn::CreateYarn(Side side) {
  if (dicYarnImg.count(side)) return;
  engine::GameObject* strand = MakeUnder(kStrandTemplate, gameObject(), StrandOffset(side));
  if (!strand) return;
  if (side == Side::Top || side == Side::Bottom) strand->transform().setLocalRotation(engine::Quat::euler({0, 0, 270}));
  dicYarnImg[side] = strand;
}

void Yarn::SetSideYarn(Side side, Yarn* yarn) {
  // The first link of a side stays; a second call for that side changes nothing.
  if (!dicYarn.count(side)) dicYarn[side] = yarn;
}

void Yarn::CreateClothButton(int level) {
  if (level < 1 || level > kMaxButtonLevel) return;
  clothButtonLevel = level;
  // A living picture of this level is kept, so overlapping hit routines don't stack two. An entry
  // whose object is gone is filled again.
  if (dicClothButton.count(level) && dicClothButton[level]) return;
  if (engine::GameObject* button = MakeUnder("ribbon_0" + std::to_string(level) + "_before", gameObject(), {0, 0, 0}))
    dicClothButton[level] = button;
}

void Yarn::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (clothButtonLevel < 1) return;
  if (auto it = dicClothButton.find(clothButtonLevel); it != dicClothButton.end()) {
    if (it->second) engine::destroy(it->second.get());
    dicClothButton.erase(it);
  }
  // The level falls before any wait, so a quick second hit counts against the next level: 3
  // becomes 2, then 1, even if picture 2 was not drawn yet.
  --clothButtonLevel;
  startRoutine(ProcessCrushClothButton());
}

void Yarn::ShowButtonEffect(SpawnStringEffectType type, float life) {
  Slot* s = slot.get();
  BlockerEffects::ShowUnder(type, s ? s->gameObject() : gameObject()->parent(), {0, 0, kEffectDepth}, life);
}

engine::Routine Yarn::ProcessCrushClothButton() {
  // The lines still to go keep the board from reading quiet.
  BusyHold working;
  working.Raise(&GameMain::matching);
  const int left = clothButtonLevel;
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreak);
  // The effect belongs to the level just lost: with 2 left, removed is 3 and the effect is
  // RemoveClothButtonHP1 + 2. This needs the three enum values to stay consecutive.
  const int removed = std::min(left + 1, kMaxButtonLevel);
  ShowButtonEffect(static_cast<E>(static_cast<int>(E::RemoveClothButtonHP1) + removed - 1),
                   left == 0 ? kLastBreakEffectTime : kBreakEffectTime);
  if (left == 0) {
    co_await engine::seconds(kFinalBreakWait);
    SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
    const bool linked = !dicYarn.empty();
    // Sides without a link are started too; they cut a strand if there is one and end without
    // destroying the cell.
    for (Side side : Utils::straightSides) startRoutine(ProcessRemoveYarnPath(side));
    co_await engine::seconds(kButtonStepWait);
    // A button with no line leaves with its last level instead of staying for good.
    if (!linked) DestroyBlock();
  } else {
    co_await engine::seconds(kButtonStepWait);
  }
  // Reads the live level, not left, because more hits may have landed during the wait. At 0
  // nothing is drawn.
  if (clothButtonLevel >= 1) CreateClothButton(clothButtonLevel);
}

void Yarn::BreakStrand(Yarn& owner, Side side) {
  auto it = owner.dicYarnImg.find(side);
  if (it == owner.dicYarnImg.end()) return;
  if (engine::GameObject* strand = it->second.get()) {
    BlockerEffects::Show(E::RemoveYarn, strand->transform().position(), kRemoveYarnEffectTime);
    SoundSFX::PlayCap(SFXIndex::YarnBreak);
    engine::destroy(strand);
  }
  // The entry goes even if its object is already gone, since the path routine tests whether
  // dicYarnImg is empty.
  owner.dicYarnImg.erase(it);
}

// Going Right from A to B, A's right strand breaks after 0.1 s and B's left strand 0.1 s later;
// then A goes and B carries on to the Right.
engine::Routine Yarn::ProcessRemoveYarnPath(Side side) {
  BusyHold working;
  working.Raise(&GameMain::matching);
  const Side mirror = Utils::MirrorSide(side);
  co_await engine::seconds(kStrandStepWait);
  BreakStrand(*this, side);
  co_await engine::seconds(kStrandStepWait);
  auto link = dicYarn.find(side);
  Yarn* next = link != dicYarn.end() ? link->second.get() : nullptr;
  if (link == dicYarn.end()) co_return;
  if (next) BreakStrand(*next, mirror);
  DestroyBlock();
  if (!next) co_return;
  // A cell without a button passes the path on from its own object, as this one is being
  // destroyed. A button with no strands left goes whole; one that still has a strand, say at Top,
  // stays and loses just the link back.
  if (next->clothButtonLevel == 0)
    next->startRoutine(next->ProcessRemoveYarnPath(side));
  else if (next->dicYarnImg.empty())
    next->startRoutine(next->ProcessCrushClothButtonAllLevel());
  else
    next->dicYarn.erase(mirror);
}

engine::Routine Yarn::ProcessCrushClothButtonAllLevel() {
  BusyHold working;
  working.Raise(&GameMain::matching);
  for (auto& [level, picture] : dicClothButton)
    if (picture) engine::destroy(picture.get());
  dicClothButton.clear();
  switch (clothButtonLevel) {
    case 1:
      ShowButtonEffect(E::RemoveClothButtonHP1, 1.5f);
      break;
    case 2:
      ShowButtonEffect(E::RemoveClothButtonHP2Finish, 1.5f);
      break;
    case 3:
      ShowButtonEffect(E::RemoveClothButtonHP3Finish, 1.433f);
      break;
    default:
      ShowButtonEffect(E::RemoveClothButtonHP3Finish, 1.5f);
      break;
  }
  // Cleared after the switch has used it and before the waits, so hits during the animation are
  // ignored by BlockCrush.
  clothButtonLevel = 0;
  co_await engine::seconds(kAllLevelsWait);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  co_await engine::seconds(kAllLevelsFinalWait);
  DestroyBlock();
}

void Yarn::CrushClothButtonAllLevel() { startRoutine(ProcessCrushClothButtonAllLevel()); }

void Yarn::RemoveYarnPath(Side side) { startRoutine(ProcessRemoveYarnPath(side)); }

void Yarn::DestroyBlock() {
  // Two paths leaving one button both end here; the flag lets the cell be left once.
  if (destroying) return;
  destroying = true;
  LeaveSlot(false);
  engine::destroy(gameObject());
}

}  // namespace game
