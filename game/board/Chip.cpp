/*
 * Drives a piece through its pooled life. onSpawned resets it and takes a hold on the board's
 * gravity; each update then moves it toward its holder until it lands, which gives the hold back
 * and starts the bounce. A crush enters through DestroyChip, which picks the path for the kind of
 * piece, while HideChip empties the cell and returns the piece to the pool. destroing and
 * isCombineBomb mark a piece that is leaving, which then neither falls nor matches. The gravity,
 * matching and drop-lock holds live in GameMain, so both onDespawned and onDestroy give them back.
 */
#include "game/board/Chip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/BlockInterface.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/CandyChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SpawnStringBlock.h"
#include "game/board/combos/RainbowChipMixEffect.h"
#include "game/board/combos/SmallCandyMixEffect.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"
#include "game/level/ScoreType.h"

namespace game {

const std::array<engine::Color, 6> Chip::colors = {
    engine::Color{0.75f, 0.3f, 0.3f, 1},  engine::Color{0.3f, 0.75f, 0.3f, 1},  engine::Color{0.3f, 0.5f, 0.75f, 1},
    engine::Color{0.75f, 0.75f, 0.3f, 1}, engine::Color{0.75f, 0.3f, 0.75f, 1}, engine::Color{0.75f, 0.6f, 0.3f, 1}};

void Chip::awake() {
  velocity = 1;
  move = true;
  aniController = getComponent<engine::Animator>();
}

void Chip::onDestroy() {
  // A chip destroyed without going through the pool must still give its holds back, or the board
  // would go on waiting for it.
  gravityHold_.Lower();
  matchingHold_.Lower();
  ReleaseDropLock();
}

void Chip::ReleaseDropLock() {
  // The lock is one flag shared by the whole board, so this clears it only when this chip was the
  // one that set it.
  if (!holdsDropLock_) return;
  holdsDropLock_ = false;
  if (GameMain* gm = GameMain::main.get()) gm->isLockDrop = false;
}

void Chip::onSpawned(engine::ObjectPool&) {
  ++spawnCount_;
  movementID = 0;
  // Written directly because onDespawned has already lowered the matching hold through
  // IsMatching(false).
  isMatching = false;
  velocity = 1;
  move = true;
  canMove = true;
  transform().setLocalScale({1, 1, 1});
  destroing = false;
  isBouncePlaying = false;
  isCandyMix = false;
  isCombineBomb = false;
  // Goes with move = true above: the piece starts as travelling, and its first landing gives this
  // hold back.
  StartFallHold();
  isPlayingClickAnimation = false;
  isLockOnCrowMove = false;
  targetAttakMagicCrow.reset();
  impulse = {};
  // A push or an invulnerability cut short by the pool return is not carried into the next piece.
  impulsParent = {0, 0, -1};
  isMuteki = false;
  mutekiDurationTime = mutekiSetTime = 0;
  Utils::EnableAllSpriteRenderer(gameObject());
}

void Chip::onDespawned(engine::ObjectPool&) {
  // onSpawned does not touch the clip, so one left here would cut the sprites of the next piece.
  if (entrySlot_) SetSpriteClip(nullptr, {});
  entrySlot_.reset();
  StopBounceEffect();
  if (isMatching) IsMatching(false);
  EndFallHold();
  // A nudge hint stops with the chip; the drops it held must not stay held.
  ReleaseDropLock();
  transform().setLocalScale(baseScale);
  if (auto* sr = getComponentInChildren<engine::SpriteRenderer>(true)) sr->setColor(engine::Color::white());
}

void Chip::StartFallHold() { gravityHold_.Raise(&GameMain::gravity); }

void Chip::EndFallHold() { gravityHold_.Lower(); }

void Chip::IsMatching(bool value) {
  if (value == isMatching) return;
  isMatching = value;
  if (value)
    matchingHold_.Raise(&GameMain::matching);
  else
    matchingHold_.Lower();
}

void Chip::SetMutekiTime(float sec) {
  mutekiDurationTime = 0;
  isMuteki = true;
  mutekiSetTime = sec;
}

int Chip::GetPotential(int i) {
  switch (i) {
    case 0:
      return 1;
    case 1:
      return 7;
    case 2:
      return 12;
    case 3:
      return 5;
    default:
      return 0;
  }
}

engine::Vec3 Chip::HolderPosition() const {
  SlotForChip* holder = parentSlot.get();
  // Without a holder the chip's own position is the answer, so its distance to the target is zero.
  return holder ? holder->transform().position() : transform().position();
}

void Chip::update() {
  // The fall comes first, so the entry clip is judged by this frame's position.
  RunDrop();
  if (entrySlot_) UpdateEntryClip();
  if (!isMuteki) return;
  GameMain* gm = GameMain::main.get();
  // Invulnerability ends when its time is up, or earlier, as soon as the board may match.
  if (mutekiDurationTime >= mutekiSetTime || (gm && gm->CanIMatch()))
    isMuteki = false;
  else
    mutekiDurationTime += engine::Time::deltaTime();
}

void Chip::ClipToEntry(Slot& generator, engine::Vec3 entryOffset) {
  // In the generator's own frame, so the clip follows the board as it scales in, moves or turns.
  const engine::Transform& frame = generator.transform();
  // The rectangle is local to the generator, so the offset must be in its frame too; the
  // world-space offset is kept for UpdateEntryClip.
  const engine::Vec3 e = frame.inverseTransformVector(entryOffset);
  const float cell = std::max(std::fabs(e.x), std::fabs(e.y));
  // A zero offset gives no side to enter from, so no clip is set.
  if (cell <= 0) return;
  // Open a cell to each side and far into the board; closed at the cell's outer edge.
  const float far = 100 * cell, edge = cell / 2;
  engine::Rect local;
  // The longer axis decides the entry side. An offset of (0, 80) gives cell 80 and edge 40, so the
  // sprites show from x -80 to 80 and from y -8000 to 40, and what lies above the cell is hidden.
  if (std::fabs(e.y) >= std::fabs(e.x))
    local = e.y > 0 ? engine::Rect::minMax(-cell, -far, cell, edge) : engine::Rect::minMax(-cell, -edge, cell, far);
  else
    local = e.x > 0 ? engine::Rect::minMax(-far, -cell, edge, cell) : engine::Rect::minMax(-edge, -cell, far, cell);
  entrySlot_ = &generator;
  entryOffset_ = entryOffset;
  SetSpriteClip(generator.gameObject(), local);
}

void Chip::UpdateEntryClip() {
  Slot* generator = entrySlot_.get();
  // In once its centre has reached the generator's centre, measured toward where it came from.
  if (generator && engine::Vec3::dot(transform().position() - generator->transform().position(), entryOffset_) > 0) return;
  SetSpriteClip(nullptr, {});
  entrySlot_.reset();
}

void Chip::SetSpriteClip(engine::GameObject* frame, const engine::Rect& local) {
  for (auto* sr : gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (frame)
      sr->setClip(frame, local);
    else
      sr->clearClip();
  }
}

// Moves a pushed chip like a damped spring around its holder. The first step stores the holder's
// position as the anchor, later steps swing around it, and the last one snaps to it and gives the
// gravity hold back.
bool Chip::RunSpring(float dt) {
  SlotForChip* holder = parentSlot.get();
  engine::Transform& t = transform();
  // A z of -1 means that no anchor is set yet.
  if (impulsParent.z == -1) {
    if (!holder) {
      impulse = {};
      return true;
    }
    // A chip that is already moving has its hold from the fall.
    if (!move) StartFallHold();
    move = true;
    StopBounceEffect();
    impulsParent = holder->transform().position();
  }
  engine::Vec3 pos = t.position();
  pos += impulse * dt;
  pos += (impulsParent - pos) * dt;
  impulse -= impulse * dt;
  impulse -= pos - impulsParent;
  // At 60 frames a second this factor is 1 - 6/60 = 0.9, so the push fades by a tenth each frame.
  impulse *= 1 - 6 * dt;
  // Damping alone only approaches the anchor. Without this cut-off the chip would keep its gravity
  // hold while swinging by invisible amounts.
  if ((pos - impulsParent).length() < 2 * dt && impulse.length() < 2) {
    impulse = {};
    pos = impulsParent;
    impulsParent.z = -1;
    if (move) EndFallHold();
    move = false;
    t.setLocalScale(baseScale);
  }
  t.setPosition(pos);
  return true;
}

void Chip::RunDrop() {
  // A combining piece is carried by its own tween, which the fall would otherwise pull against.
  if (destroing || isCombineBomb) return;
  GameMain* gm = GameMain::main.get();
  if (!gm || !(gm->isPlaying || gm->isGameResult) || gm->doingStartCameraTween) return;
  const float dt = engine::Time::deltaTime();
  // A push goes before the fall and runs even while gravity is barred, since that test comes after
  // it.
  if (impulse.sqrLength() > 0 && (impulsParent.z != -1 || parentSlot)) {
    RunSpring(dt);
    return;
  }
  if (!gm->CanIGravity() || !canMove) return;
  moveVector = {};
  engine::Transform& t = transform();
  engine::Vec3 pos = t.position();
  SlotForChip* holder = parentSlot.get();
  engine::Vec3 target = HolderPosition();
  if (!holder || SamePlace(pos, target)) {
    // move is still true on the first frame at rest only, so the landing and its sound happen
    // once.
    if (move) {
      move = false;
      t.setLocalScale(baseScale);
      velocity = 0;
      EndFallHold();
      SetBoundEffect();
    }
    return;
  }
  // A resting chip whose holder is now more than 0.1 away starts a new fall, with its stretch and
  // a new hold. A smaller gap is closed below without either.
  if (!move && (pos - target).length() > 0.1f) {
    move = true;
    velocity = 2;
    t.setLocalScale(dropScale);
    StartFallHold();
  }
  // With an acceleration of 2000 and a limit of 1000, a chip reaches full speed after about half a
  // second.
  velocity = std::min(velocity + acceleration * dt, velocityLimit);
  // Kept so that the snap below can be undone if the chip is handed on.
  lastPosition = pos;
  const float step = velocity * dt;
  // Each axis snaps once less than one step remains; otherwise the chip would overshoot and jitter
  // around the target. At velocity 500 and dt 0.02 the step is 10, so a gap of 6 closes at once.
  if (std::fabs(pos.x - target.x) < step) {
    pos.x = target.x;
    t.setPosition(pos);
  }
  if (std::fabs(pos.y - target.y) < step) {
    pos.y = target.y;
    t.setPosition(pos);
  }
  if (SamePlace(pos, target)) {
    // Arrived: the slot may hand the chip straight on, and then it flows on without a stop.
    if (SlotGravity* g = holder->slot ? holder->slot->slotGravity.get() : nullptr) g->GravityReaction();
    // Read again because the reaction may have given the chip another holder. In that case the
    // snap is undone and this frame's step leads from the old position toward the new holder.
    const engine::Vec3 now = HolderPosition();
    if (!parentSlot || !SamePlace(now, target)) {
      pos = lastPosition;
      t.setPosition(pos);
    }
    target = now;
  }
  // Only the sign of each gap counts, so a diagonal fall runs at 45 degrees: a velocity of 1000
  // becomes about 707 on each axis.
  const engine::Vec3 dir{pos.x < target.x   ? 10.f
                         : pos.x > target.x ? -10.f
                                            : 0.f,
                         pos.y < target.y   ? 10.f
                         : pos.y > target.y ? -10.f
                                            : 0.f,
                         0};
  moveVector = dir.normalized() * velocity;
  t.setPosition(pos + moveVector * dt);
}

void Chip::SetBoundEffect() {
  if (aniController && !isBouncePlaying && gameObject()->activeInHierarchy()) {
    if (PlaysBounce()) aniController->setTrigger("setBounce");
    // BounceEnd waits a frame before it clears the flag, so setting the flag after the start is
    // not undone at once.
    startRoutine(BounceEnd());
    isBouncePlaying = true;
  }
  SoundSFX::PlayCap(SFXIndex::BlockDrop);
}

bool Chip::StopBounceEffect() {
  if (!aniController || !isBouncePlaying) return false;
  if (gameObject()->activeInHierarchy()) startRoutine(BounceEnd());
  isBouncePlaying = false;
  return true;
}

engine::Routine Chip::BounceEnd() {
  co_await engine::nextFrame();
  isBouncePlaying = false;
}

bool Chip::IsMatchable() const {
  GameMain* gm = GameMain::main.get();
  if (id < 0 || destroing || isCombineBomb || !canMove || !gm) return false;
  // With no gravity hold on the board nothing is travelling, so the checks on this piece's
  // position and neighbours are skipped.
  if (gm->gravity == 0) return true;
  SlotForChip* holder = parentSlot.get();
  if (!holder || move || !SamePlace(transform().position(), HolderPosition()) || velocity != 0) return false;
  Slot* slot = holder->slot.get();
  if (!slot) return true;
  // An empty neighbour with gravity and no shadow may still be filled, so the piece does not match
  // until the cells around it have settled.
  for (Side side : Utils::straightSides) {
    Slot* n = slot->nearSlot(side);
    if (n && n->gravity && !n->GetShadow() && !n->GetChip()) return false;
  }
  return true;
}

void Chip::OnClick() {
  if (!aniController || isPlayingClickAnimation || PopupIsOpen()) return;
  aniController->setTrigger("setClick");
  isPlayingClickAnimation = true;
  if (GameMain* gm = GameMain::main.get()) {
    gm->EventCounter();
    gm->shuffleOrder += 1;
  }
  invoke(
      [self = engine::Ref<Chip>(this)] {
        // The callback holds a Ref instead of a bare pointer, so it does nothing if the chip is
        // destroyed within the half second.
        if (self) self->EndOfClickAnimation();
      },
      0.5f);
  SoundSFX::Play(SFXIndex::ClickBlock);
}

// A hint runs until the board's event counter moves on. (The wait is a named object: GCC 12 destroys a
// temporary of a co_await twice when the routine is stopped there.)
engine::ConditionWait Chip::HintEnds(int eventCount) {
  // The count is captured by value, and the wait also ends when GameMain is gone, so a hint does
  // not outlive its level.
  return engine::until([eventCount] { return !GameMain::main || GameMain::main->eventCount != eventCount; });
}

bool Chip::PopupIsOpen() {
  PopupManager* popups = PopupManager::InstanceOrNull();
  return popups && popups->CurrentPopup;
}

void Chip::ParentRemove() {
  SlotForChip* holder = parentSlot.get();
  if (!holder) return;
  // Both directions of the link are cleared, through the slot when there is one. A second call
  // finds no holder and returns, so callers may repeat it.
  if (holder->slot)
    holder->slot->SetChip(nullptr);
  else
    holder->chip.reset();
  parentSlot.reset();
}

void Chip::CommonCrush(bool enableCollect) {
  // A negative id is a piece without a colour, which counts toward no colour goal.
  if (!enableCollect || id < 0) return;
  if (GameMain* gm = GameMain::main.get()) gm->DecreaseCollectCandy(transform().position(), id);
}

void Chip::CombineBomb(int toX, int toY) {
  isCombineBomb = true;
  // Counted here, at the piece's own place; CombineBombLeave therefore hides it with collection
  // off, or it would count twice.
  CommonCrush(true);
  if (BoardManager* bm = BoardManager::main.get())
    engine::Tweens::move(transform(), bm->GetSlotPosition(toX, toY), GameMain::BlockDropDelayTime);
  startRoutine(CombineBombLeave());
}

engine::Routine Chip::CombineBombLeave() {
  co_await engine::nextFrame();
  ParentRemove();
  HideChip(false);
}

// The checks run in a fixed order: a piece that cannot be crushed or is already leaving, then a
// block on its cell, then the special kinds, and last the ordinary crush.
void Chip::DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush) {
  SlotForChip* holder = parentSlot.get();
  if (!destroyable || destroing || !holder || !holder->slot) return;
  StopBounceEffect();
  if (!ignoreBlockCrush) {
    BlockInterface* block = holder->slot->GetBlock();
    // A block that is still whole takes the hit and the piece stays. One already being destroyed
    // no longer shields it.
    if (block && !block->destroying) {
      block->BlockCrush(fromCrushId, -1);
      return;
    }
  }
  if (chipType == ChipType::BringDown) return;
  if (chipType == ChipType::RainbowBomb) {
    CrushRainbowBomb(fromCrushId);
    return;
  }
  // The candy chip leaves its cell to a small candy that rolls from it.
  if (auto* candy = dynamic_cast<CandyChip*>(this)) {
    // If the holder has another chip by now, crushing this one would empty a cell it no longer
    // owns.
    if (holder->GetChip() != this) return;
    // Cell and position are read first, because CrushCandyChip clears the holder and pools the
    // piece.
    const int x = holder->slot->x, y = holder->slot->y;
    const engine::Vec3 at = transform().position();
    candy->CrushCandyChip();
    SmallCandyMixEffect::RollFrom(x, y, at, SmallCandyMixEffect::RollSideForCrush(crushDir));
    return;
  }
  // Blocks a second crush while the removal routine runs.
  destroing = true;
  CommonCrush(true);
  swapDirection = SwapDiagonalType::None;
  startRoutine(DestroyChipFunction());
  SoundSFX::PlayCap(SFXIndex::BlockRemove);
}

void Chip::CrushRainbowBomb(int fromCrushId) {
  // The slot is copied before HideChip clears parentSlot. DestroyChip has already checked that the
  // holder exists.
  engine::Ref<Slot> slot = parentSlot->slot;
  const engine::Vec3 at = transform().position();
  HideChip(true);
  engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowChipMixEffect);
  auto* effect = go ? go->getComponent<RainbowChipMixEffect>() : nullptr;
  // The bomb has left by now, so on failure the cell simply stays empty; Despawn accepts a null
  // object.
  if (!effect || !slot) {
    BoardPools::Despawn(BoardPools::kBlocks, go);
    return;
  }
  slot->SetChip(effect);
  effect->canMove = false;
  effect->transform().setPosition(at);
  // The sweep targets the colour that crushed the bomb.
  effect->id = effect->targetId = fromCrushId;
  effect->StartMixEffect();
}

bool Chip::ReadyForCollectionAtExit(bool mustHaveLanded) const {
  SlotForChip* holder = parentSlot.get();
  GameMain* gm = GameMain::main.get();
  AnimationAssistant* swapper = AnimationAssistant::main.get();
  if (destroing || (mustHaveLanded && move) || !holder || !gm || !gm->isPlaying || (swapper && swapper->Swaping()))
    return false;
  Slot* s = holder->slot.get();
  return s && s->bringDownEndSlot;
}

void Chip::Swap(Side side) {
  SlotForChip* holder = parentSlot.get();
  Slot* neighbour = holder ? (*holder)[side] : nullptr;
  AnimationAssistant* swapper = AnimationAssistant::main.get();
  if (!neighbour || !swapper) return;
  swapper->SwapTwoItem(this, neighbour->GetChip(), side);
}

void Chip::DestroyChip(float /*delayTime*/, bool showScoreEffect) {
  // Stored in the chip for DelayedDestroy, which reads it one frame later.
  showScoreOnDelayedDestroy_ = showScoreEffect;
  startRoutine(DelayedDestroy());
}

engine::Routine Chip::DelayedDestroy() {
  co_await engine::nextFrame();
  // Looked up after the wait, so the score goes to the cell the chip is in now.
  SlotForChip* holder = parentSlot.get();
  if (showScoreOnDelayedDestroy_ && holder && holder->slot)
    if (BoardManager* bm = BoardManager::main.get())
      bm->SetScore(holder->slot->x, holder->slot->y, ScoreType::ChipCrushByItemBlock, id, 0);
  // A crush colour of -1 stands for none, and a block on the cell still takes the hit.
  DestroyChip(-1, Side::Null, false);
}

void Chip::HideChip(bool enableCollect) {
  if (destroing) return;
  destroing = true;
  CommonCrush(enableCollect);
  ParentRemove();
  // A piece that the pool does not have out cannot be returned, so it is switched off instead.
  if (!BoardPools::Despawn(BoardPools::kBlocks, gameObject())) gameObject()->setActive(false);
}

// Does nothing for a plain chip. An override has to empty the cell and return the piece, since
// DestroyChip leaves both undone for ordinary pieces.
engine::Routine Chip::DestroyChipFunction() { co_return; }

void Chip::ShowCreateEffect() {
  transform().setLocalScale(baseScale);
  Utils::DisableAllSpriteRenderer(gameObject());
}

void Chip::Flashing(int eventCount) {
  if (!aniController) return;
  aniController->setBool("isHint", true);
  startRoutine(FlashingUntil(eventCount));
}

engine::Routine Chip::FlashingUntil(int eventCount) {
  const engine::ConditionWait boardChanged = HintEnds(eventCount);
  co_await boardChanged;
  // Checked again because the animator may have gone during the wait.
  if (aniController) aniController->setBool("isHint", false);
}

void Chip::LookAtMe(int eventCount) { startRoutine(processLookAtMe(eventCount)); }

engine::Routine Chip::processLookAtMe(int eventCount) {
  engine::Transform& t = transform();
  const engine::Vec3 scale = t.localScale();
  const engine::Quat rotation = t.localRotation();
  engine::Sequence seq = engine::Tweens::sequence();
  // The wobble lasts about 0.3 + 0.1 + 8 × 0.2 + 0.1 + 0.3 = 2.4 seconds, but the routine waits
  // for the board's event, which may come sooner or later.
  seq.append(engine::Tweens::scale(t, {1.3f, 1.3f, 1.3f}, 0.3f))
      .append(engine::Tweens::localRotate(t, {0, 0, -15}, 0.1f))
      .append(engine::Tweens::localRotate(t, {0, 0, 15}, 0.2f).setLoops(8, engine::LoopType::Yoyo))
      .append(engine::Tweens::localRotate(t, {0, 0, 0}, 0.1f))
      .append(engine::Tweens::scale(t, scale, 0.3f));
  seq.setTarget(gameObject());
  const engine::ConditionWait boardChanged = HintEnds(eventCount);
  co_await boardChanged;
  // The event can cut the tween off midway, so the saved scale and rotation are put back by hand.
  t.setLocalScale(scale);
  t.setLocalRotation(rotation);
  seq.kill();
}

void Chip::CloseToYou(int eventCount, engine::Vec3 dir) { startRoutine(processCloseToYou(eventCount, dir)); }

engine::Routine Chip::processCloseToYou(int eventCount, engine::Vec3 dir) {
  engine::Transform& t = transform();
  const engine::Vec3 scale = t.localScale();
  const engine::Quat rotation = t.localRotation();
  const engine::Vec3 target = t.localPosition() + dir * 14;
  if (GameMain* gm = GameMain::main.get()) {
    gm->isLockDrop = true;
    // Remembered so that a chip pooled or destroyed during the wait can still release the lock.
    holdsDropLock_ = true;
  }
  engine::Sequence seq = engine::Tweens::sequence();
  seq.append(engine::Tweens::scale(t, {1.3f, 1.3f, 1.3f}, 0.3f))
      .append(engine::Tweens::localMove(t, target, 0.5f).setLoops(6, engine::LoopType::Yoyo))
      .append(engine::Tweens::scale(t, scale, 0.3f));
  seq.setTarget(gameObject());
  const engine::ConditionWait boardChanged = HintEnds(eventCount);
  co_await boardChanged;
  // Stopped before the scale and rotation are restored, so the tween cannot overwrite them.
  seq.kill();
  holdsDropLock_ = false;
  if (GameMain* gm = GameMain::main.get()) gm->isLockDrop = false;
  t.setLocalScale(scale);
  t.setLocalRotation(rotation);
}

}  // namespace game
