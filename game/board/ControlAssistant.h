#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/Side.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class CandyChip;
class Chip;
class Slot;

// Turns presses on the board into swaps of two neighbouring chips and taps on a chip: a swipe that
// starts on a chip and travels at least 30 pixels, or two taps on neighbours within 1 s. Travel is
// measured in pixels of the reference canvas, so a swipe means the same in any window.
class ControlAssistant : public engine::Component {
 public:
  using InputEvent = std::function<void()>;

  // Reference-canvas pixels of travel from which a press is a swipe.
  static constexpr float kSwipeThreshold = 30;

  static inline bool EnableDiagonicSwap = false;
  static inline engine::Ref<ControlAssistant> main;

  engine::Ref<engine::Camera> controlCamera;
  bool firstTap = false;
  engine::Ref<engine::Collider2D> hit;
  InputEvent inputEvent;
  bool isMobilePlatform = false;
  std::vector<engine::Ref<engine::GameObject>> listPutToFruitsBoxDrag;
  std::vector<engine::Ref<engine::GameObject>> listPutToFruitsBoxLineObject;
  engine::Ref<CandyChip> pressedCandyChip;
  engine::Ref<Chip> pressedChip;
  engine::Ref<engine::GameObject> pressedFruitsBoxDrag;
  engine::Vec2 pressPoint{};
  int WaitingKeyDepth = 0;
  float WaitingKeyTime = 0;
  float waitingLimitTime = 1;
  float waitingTimeAfterFirstTap = 0;

  const char* typeName() const override { return "ControlAssistant"; }

  // The gate and the direction of a pointer's travel (screen pixels since the press).
  void CheckSwap(engine::Vec2 move);
  void MobileUpdate2();
  void DecktopUpdate2();
  void CheckCantSwapOfMobile();
  void CheckCantSwapOfDesktop();
  void OnTimerAfterFirstTap();
  // The slot under the first touch or the mouse, or null.
  Slot* GetSlotFromTouch();
  void ReleasePressedChip();

  // Whether a move would be taken now (the gate of CheckSwap).
  static bool BoardTakesInput();

 protected:
  void awake() override;
  void onEnable() override { WaitingKeyTime = 0; }
  void update() override;
  void onDestroy() override;

 private:
  engine::Camera* Camera() const;
  engine::Collider2D* HitTest(engine::Vec2 screen);
  Chip* ChipUnder(engine::Collider2D* collider) const;
  Slot* SlotUnder(engine::Collider2D* collider) const;
  // A press (touch begun, button down) at a screen point: selects the chip under it, or swaps with
  // the chip selected by a first tap. True when the press goes on as a hold this frame.
  bool Press(engine::Vec2 screen);
  // The held pointer at a screen point.
  void Hold(engine::Vec2 screen, bool mobile);
  void Shake(engine::Vec2 screen);
  void SwipeToward(engine::Vec2 move);
  // A held candy chip swiped toward `side`: swaps with a partner it combines with, or rolls away.
  // False when the candy chip does not decide the side (none held, no cell, board not quiet).
  bool RollCandyChip(Side side);
  bool IsStraightNeighbourOfPressed(const Chip& chip) const;
};

}  // namespace game
