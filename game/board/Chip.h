#pragma once
#include <array>

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/pool/Poolable.h"
#include "engine/render/Rect.h"
#include "game/board/AnimationObject.h"
#include "game/board/ChipType.h"
#include "game/board/SwapDiagonalType.h"
#include "game/foundation/Side.h"
#include "game/level/BusyHold.h"

namespace game {

class Slot;
class SlotForChip;

// Base of every piece in a chip holder: its kind and colour, the fall that brings it to its holder
// every frame, the landing bounce, a short invulnerability after creation, the crush entry point
// (DestroyChip), the hint animations and the tap reaction. Chips are pooled ("Blocks").
class Chip : public AnimationObject, public engine::Poolable {
 public:
  static constexpr float velocityLimit = 1000;
  static const std::array<engine::Color, 6> colors;
  static constexpr engine::Vec3 dropScale{1.05f, 1.2f, 1};
  static constexpr engine::Vec3 baseScale{1.1f, 1.1f, 1};
  static constexpr const char* idleAnimationName = "Idle";
  static constexpr const char* EndOfClickAnimationMethodName = "EndOfClickAnimation";
  // Positions closer than this (squared) count as the same place.
  static constexpr float kSamePlaceSqr = 1e-10f;

  float acceleration = 2000;
  engine::Ref<engine::Animator> aniController;
  bool canMove = true;
  ChipType chipType = ChipType::None;
  bool destroing = false;
  bool destroyable = true;
  int id = -1;
  engine::Vec3 impulse{};
  engine::Vec3 impulsParent{0, 0, -1};
  bool isBouncePlaying = false;
  bool isCandyMix = false;
  bool isCombineBomb = false;
  bool isLockOnCrowMove = false;
  bool isMuteki = false;
  bool isPlayingClickAnimation = false;
  bool isWaitCreateEffect = false;
  engine::Vec3 lastPosition{};
  bool move = true;
  int movementID = 0;
  engine::Vec3 moveVector{};
  float mutekiDurationTime = 0;
  float mutekiSetTime = 0;
  engine::Ref<SlotForChip> parentSlot;
  int powerId = 0;
  engine::Vec3 startPosition{};
  SwapDiagonalType swapDirection = SwapDiagonalType::None;
  engine::Ref<engine::Component> targetAttakMagicCrow;
  float velocity = 1;
  engine::Vec3 zVector{};

  const char* typeName() const override { return "Chip"; }

  bool IsMatching() const { return isMatching; }
  // Raises GameMain.matching when the flag turns on and lowers it when it turns off; setting the
  // value it already has changes nothing, so a piece never gives back a hold it does not have.
  void IsMatching(bool value);
  bool IsMuteki() const { return isMuteki; }
  void SetMutekiTime(float sec);
  bool IsMatchable() const;

  void RunDrop();
  void SetBoundEffect();
  bool StopBounceEffect();
  int GetPotential() const { return GetPotential(powerId); }
  static int GetPotential(int i);

  virtual void OnClick();
  // Asks the swap routine to swap this chip with its holder's neighbour on that side.
  void Swap(Side side);
  void EndOfClickAnimation() { isPlayingClickAnimation = false; }
  void ParentRemove();
  void CommonCrush(bool enableCollect);
  void CombineBomb(int toX, int toY);
  void DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush);
  void DestroyChip(float delayTime, bool showScoreEffect);
  void HideChip(bool enableCollect);
  virtual engine::Routine DestroyChipFunction();
  virtual void ShowCreateEffect();

  void Flashing(int eventCount);
  void LookAtMe(int eventCount);
  void CloseToYou(int eventCount, engine::Vec3 dir);

  // Pool hooks (hand-out and return).
  void onSpawned(engine::ObjectPool& pool) override;
  void onDespawned(engine::ObjectPool& pool) override;

  // A piece made at a generator starts one cell outside the board: until it has come in to the
  // generator's cell it is drawn only on the board's side of that cell's outer edge, so it appears
  // from behind the board's edge. `entryOffset` is where it was made, from the generator's centre.
  void ClipToEntry(Slot& generator, engine::Vec3 entryOffset);
  bool IsClippedToEntry() const { return static_cast<bool>(entrySlot_); }

  // Whether this chip holds GameMain.gravity now (a travelling chip does).
  bool HoldsGravity() const { return gravityHold_.held(); }
  // Rises each time the pool hands the chip out: a routine outside the chip that kept it can tell
  // whether it is still the same piece.
  unsigned SpawnCount() const { return spawnCount_; }

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

  // The chip's position as the board compares it (world space) and its holder's.
  engine::Vec3 HolderPosition() const;
  static bool SamePlace(engine::Vec3 a, engine::Vec3 b) { return (a - b).sqrLength() < kSamePlaceSqr; }
  // Combination effects land without the bounce trigger.
  virtual bool PlaysBounce() const { return true; }
  // A goal piece is collected in an exit slot while play is on and no swap runs (a landed one only,
  // unless it may be collected on its way).
  bool ReadyForCollectionAtExit(bool mustHaveLanded) const;

 private:
  void StartFallHold();
  void EndFallHold();
  bool RunSpring(float dt);
  engine::Routine BounceEnd();
  static bool PopupIsOpen();
  static engine::ConditionWait HintEnds(int eventCount);
  engine::Routine DelayedDestroy();
  engine::Routine CombineBombLeave();
  engine::Routine FlashingUntil(int eventCount);
  engine::Routine processLookAtMe(int eventCount);
  engine::Routine processCloseToYou(int eventCount, engine::Vec3 dir);

  // Drops the nudge hint holds back for the board (GameMain.isLockDrop) when the chip goes first.
  void ReleaseDropLock();
  // A crushed rainbow bomb hands its cell to the colour sweep of what crushed it.
  void CrushRainbowBomb(int fromCrushId);

  // Lifts the entry clip once the piece is in (or its generator is gone).
  void UpdateEntryClip();
  void SetSpriteClip(engine::GameObject* frame, const engine::Rect& local);

  engine::Ref<Slot> entrySlot_;
  engine::Vec3 entryOffset_{};
  bool isMatching = false;
  bool holdsDropLock_ = false;
  unsigned spawnCount_ = 0;
  bool showScoreOnDelayedDestroy_ = false;
  BusyHold gravityHold_;
  BusyHold matchingHold_;
};

}  // namespace game
