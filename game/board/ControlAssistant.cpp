/*
 * Turns the pointer into chip clicks, swaps and candy rolls. The update calls inputEvent, which
 * runs the touch or the mouse reader; a reader calls Press when the pointer goes down and Hold
 * while it stays down, and both can lead to CheckSwap, which checks the board gate and then
 * chooses by travel between a click and SwipeToward. They share pressedChip, pressedCandyChip and
 * pressPoint: Press sets them, and a swipe, a refusing board, a pointer off all colliders or the
 * tap timeout drops the two chips.
 */
#include "game/board/ControlAssistant.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/CandyChip.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/combos/BombMixEffect.h"
#include "game/board/combos/SmallCandyMixEffect.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/ReferenceCanvas.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

// Within 45 degrees of the travel; exactly 45 degrees counts for both neighbouring sides.
bool WithinQuarter(engine::Vec2 move, Side side) {
  const engine::Vec2 dir{static_cast<float>(Utils::SideOffsetX(side)), static_cast<float>(Utils::SideOffsetY(side))};
  const float lengths = move.length() * dir.length();
  // Zero travel matches no side, which also keeps the division below from dividing by zero.
  if (lengths <= 0) return false;
  // The small tolerance keeps exact diagonals in despite rounding: a move of (10, 10) gives about
  // 0.7071 for both Top and Right, and both pass.
  return (move.x * dir.x + move.y * dir.y) / lengths >= std::cos(std::numbers::pi_v<float> / 4) - 1e-5f;
}

// Divides by the travel's length, so call it only for a side WithinQuarter has accepted. The clamp
// keeps a cosine rounded just past 1 from turning acos into NaN.
float AngleTo(engine::Vec2 move, Side side) {
  const engine::Vec2 dir{static_cast<float>(Utils::SideOffsetX(side)), static_cast<float>(Utils::SideOffsetY(side))};
  const float c = (move.x * dir.x + move.y * dir.y) / (move.length() * dir.length());
  return std::acos(std::clamp(c, -1.f, 1.f));
}

}  // namespace

void ControlAssistant::awake() {
  main = this;
  isMobilePlatform = false;  // a desktop build: the mouse reader
  // The flag is read on each call, so changing isMobilePlatform later switches the reader without
  // setting inputEvent again.
  inputEvent = [this] { isMobilePlatform ? MobileUpdate2() : DecktopUpdate2(); };
}

void ControlAssistant::onDestroy() {
  if (main.get() == this) main.reset();
}

engine::Camera* ControlAssistant::Camera() const {
  return controlCamera ? controlCamera.get() : engine::Camera::main();
}

engine::Collider2D* ControlAssistant::HitTest(engine::Vec2 screen) {
  engine::Camera* cam = Camera();
  // Every test overwrites hit, including those made by Shake and GetSlotFromTouch, so it holds
  // only the latest result.
  hit = cam ? engine::Physics2D::pointTest(*cam, screen) : nullptr;
  return hit.get();
}

// The collider may belong to a chip or to a slot; a slot answers with the chip it holds, which can
// be null.
Chip* ControlAssistant::ChipUnder(engine::Collider2D* collider) const {
  if (!collider) return nullptr;
  if (Chip* c = collider->gameObject()->getComponent<Chip>()) return c;
  Slot* s = collider->gameObject()->getComponent<Slot>();
  return s ? s->GetChip() : nullptr;
}

Slot* ControlAssistant::SlotUnder(engine::Collider2D* collider) const {
  if (!collider) return nullptr;
  if (Chip* c = collider->gameObject()->getComponent<Chip>()) {
    SlotForChip* holder = c->parentSlot.get();
    return holder ? holder->slot.get() : nullptr;
  }
  return collider->gameObject()->getComponent<Slot>();
}

void ControlAssistant::update() {
  // At time scale 0 neither input nor the timers below advance.
  if (engine::Time::timeScale() == 0) return;
  GameMain* gm = GameMain::main.get();
  if (gm && !gm->isGameResult && inputEvent) inputEvent();
  // The handler runs game code, so the instance is looked up again instead of reusing the earlier
  // pointer.
  gm = GameMain::main.get();
  const float dt = engine::Time::deltaTime();
  if (gm && gm->isPlaying && gm->CanIWait()) WaitingKeyTime += dt;
  if (firstTap && gm && gm->isPlaying) waitingTimeAfterFirstTap += dt;
  // With the limit at 1, a chip selected by a tap is let go on the first frame after more than 1 s
  // of play.
  if (waitingTimeAfterFirstTap > waitingLimitTime) {
    waitingTimeAfterFirstTap = 0;
    firstTap = false;
    ReleasePressedChip();
  }
}

bool ControlAssistant::IsStraightNeighbourOfPressed(const Chip& chip) const {
  Chip* held = pressedChip.get();
  SlotForChip* heldHolder = held ? held->parentSlot.get() : nullptr;
  SlotForChip* holder = chip.parentSlot.get();
  Slot* heldSlot = heldHolder ? heldHolder->slot.get() : nullptr;
  Slot* slot = holder ? holder->slot.get() : nullptr;
  if (!heldSlot || !slot) return false;
  for (Side side : Utils::straightSides)
    if (heldSlot->nearSlot(side) == slot) return true;
  return false;
}

bool ControlAssistant::Press(engine::Vec2 screen) {
  engine::Collider2D* under = HitTest(screen);
  if (!under) return false;
  Chip* chip = ChipUnder(under);
  if (pressedChip) {
    if (!chip) return false;
    // The second tap of a two-tap swap.
    if (IsStraightNeighbourOfPressed(*chip)) {
      // pressPoint is still that of the first tap, so the vector between the taps serves as the
      // swipe: taps at (100, 100) and (180, 110) give (80, 10), which points right.
      CheckSwap(screen - pressPoint);
      return false;
    }
  }
  // A chip that is no neighbour replaces the selection. On a cell without a chip both references
  // become null, and Hold then returns at once.
  pressedChip = chip;
  pressedCandyChip = dynamic_cast<CandyChip*>(chip);
  pressPoint = screen;
  OnTimerAfterFirstTap();
  return true;
}

void ControlAssistant::Hold(engine::Vec2 screen, bool mobile) {
  if (!pressedChip && !pressedCandyChip) return;
  // Shaking comes before CheckSwap, which may release the chip and leave nothing to shake.
  mobile ? CheckCantSwapOfMobile() : CheckCantSwapOfDesktop();
  if (HitTest(screen))
    CheckSwap(screen - pressPoint);
  else
    ReleasePressedChip();
}

// The press frame is already a hold of travel 0: a press on a chip is at once a tap on it.
void ControlAssistant::MobileUpdate2() {
  if (engine::Input::touchCount() == 0) return;
  const engine::Touch touch = engine::Input::getTouch(0);
  if (touch.phase == engine::TouchPhase::Began && !Press(touch.position)) return;
  Hold(touch.position, true);
}

void ControlAssistant::DecktopUpdate2() {
  const engine::Vec2 mouse = engine::Input::mousePosition();
  const bool down = engine::Input::getMouseButtonDown(0);
  if (down && !Press(mouse)) return;
  if (!down && !engine::Input::getMouseButton(0)) return;
  // Released already: nothing is held, and a chip selected by a tap stays for the two-tap window.
  if (engine::Input::getMouseButtonUp(0)) {
    if (down) ReleasePressedChip();
    return;
  }
  Hold(mouse, false);
}

void ControlAssistant::Shake(engine::Vec2 screen) {
  engine::Collider2D* under = HitTest(screen);
  if (under) {
    Slot* slot = SlotUnder(under);
    // Over a cell without a blocker nothing shakes; over a blocked cell, or off all colliders, the
    // held chip does.
    if (!slot || !slot->GetBlock()) return;
  }
  Chip* target = pressedChip ? pressedChip.get() : pressedCandyChip.get();
  if (AnimationAssistant* swapper = AnimationAssistant::main.get()) swapper->ShakeChip(target);
}

void ControlAssistant::CheckCantSwapOfMobile() {
  if (engine::Input::touchCount() > 0) Shake(engine::Input::getTouch(0).position);
}

void ControlAssistant::CheckCantSwapOfDesktop() { Shake(engine::Input::mousePosition()); }

void ControlAssistant::OnTimerAfterFirstTap() {
  if (!pressedChip && !pressedCandyChip) return;
  firstTap = true;
  waitingTimeAfterFirstTap = 0;
}

Slot* ControlAssistant::GetSlotFromTouch() {
  engine::Vec2 at;
  if (isMobilePlatform) {
    if (engine::Input::touchCount() == 0) return nullptr;
    at = engine::Input::getTouch(0).position;
  } else {
    at = engine::Input::mousePosition();
  }
  return SlotUnder(HitTest(at));
}

// Both references go together, because Hold carries on while either one is set.
void ControlAssistant::ReleasePressedChip() {
  pressedChip.reset();
  pressedCandyChip.reset();
}

// A missing GameMain refuses input, while a missing popup manager or view controller does not
// block it.
bool ControlAssistant::BoardTakesInput() {
  GameMain* gm = GameMain::main.get();
  if (!gm || !gm->isPlaying || gm->PauseControl || !gm->CanIWait() || gm->isConnectedBrisella || gm->isGameResult ||
      !gm->isTurnResultEnd || gm->moveCount == 0 || gm->canBombCandyFactory)
    return false;
  if (gm->GoalsMet(true)) return false;
  if (PopupManager* popups = PopupManager::InstanceOrNull(); popups && popups->CurrentPopup) return false;
  if (!Slot::isFirstJellyComplete) return false;
  ViewContoller* views = ViewContoller::instance();
  return !(views && views->IsHaveOpenView());
}

void ControlAssistant::CheckSwap(engine::Vec2 move) {
  if (!BoardTakesInput()) {
    ReleasePressedChip();
    return;
  }
  // The waiting counters restart only for input that has passed the gate.
  WaitingKeyDepth = 0;
  WaitingKeyTime = 0;
  // A converted travel of 29.9 is a tap, 30 is a swipe. A tap that is clicked does not release the
  // chip here, which lets a second tap on a neighbour pair with it.
  if (ReferenceCanvas::ScreenToReferenceLength(move.length()) < kSwipeThreshold) {
    Chip* held = pressedChip.get();
    if (!held) return;
    SlotForChip* holder = held->parentSlot.get();
    Slot* slot = holder ? holder->slot.get() : nullptr;
    if (!slot || slot->canBeControl)
      held->OnClick();
    else
      ReleasePressedChip();
    return;
  }
  SwipeToward(move);
  ReleasePressedChip();
}

void ControlAssistant::SwipeToward(engine::Vec2 move) {
  if (EnableDiagonicSwap) {
    static constexpr std::array<Side, 8> kOrder = {Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                                   Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
    Side best = Side::Null;
    // 10 is larger than any angle acos can return, so the first matching side is always taken. The
    // strict comparison lets the earlier side in kOrder win a tie. For (10, 10), TopRight at angle
    // 0 beats Top and Right at 45 degrees.
    float bestAngle = 10;
    for (Side side : kOrder)
      if (WithinQuarter(move, side) && AngleTo(move, side) < bestAngle) {
        best = side;
        bestAngle = AngleTo(move, side);
      }
    if (best != Side::Null && pressedChip) pressedChip->Swap(best);
    return;
  }
  for (Side side : Utils::straightSides) {
    if (!WithinQuarter(move, side)) continue;
    // True means the candy chip has settled this side, even if by doing nothing; false lets the
    // ordinary swap below try it.
    if (RollCandyChip(side)) continue;
    // A held chip toward a neighbour that may not be controlled does nothing on that side; the swap
    // routine refuses the rest of what it cannot do.
    Chip* held = pressedChip.get();
    SlotForChip* holder = held ? held->parentSlot.get() : nullptr;
    if (!holder) continue;
    Slot* neighbour = (*holder)[side];
    if (neighbour && !neighbour->canBeControl) continue;
    held->Swap(side);
  }
}

bool ControlAssistant::RollCandyChip(Side side) {
  CandyChip* candy = pressedCandyChip.get();
  SlotForChip* holder = candy ? candy->parentSlot.get() : nullptr;
  Slot* own = holder ? holder->slot.get() : nullptr;
  GameMain* gm = GameMain::main.get();
  if (!own || !gm || !gm->CanIMatch()) return false;
  // A candy chip under a blocker, toward no cell or a cell that may not be played, does nothing.
  if (own->GetBlock()) return true;
  Slot* neighbour = (*holder)[side];
  if (!neighbour || !neighbour->canBeControl) return true;
  Chip* other = neighbour->GetChip();
  if (other && other->chipType == ChipType::MouseChip) return true;
  // A swap needs a partner chip with no blocker on its cell; otherwise the code goes on to the
  // roll.
  if (other && !neighbour->GetBlock() && BombMixEffect::ContainsPair(ChipType::CandyChip, other->chipType)) {
    candy->Swap(side);
    return true;
  }
  // Toward anything it does not combine with, the candy rolls off without a swap: a move.
  gm->TurnStart();
  // Position and coordinates are copied before the candy is crushed, since the roll starts from
  // them afterwards. TurnStart and TurnEnd enclose both steps.
  const engine::Vec3 at = own->transform().position();
  const int x = own->x, y = own->y;
  candy->CrushCandyChip();
  SmallCandyMixEffect::RollFrom(x, y, at, side);
  gm->TurnEnd(true);
  return true;
}

}  // namespace game
