/*
 * Slides a message panel up from below the canvas, holds it and slides it down again through two
 * chained routines. start launches ShowTween, which launches HideTween when the hold ends; a close
 * during the hold launches HideTween early and sets stopShowDelay, so that ShowTween does not
 * launch it again. The base close runs only once tweenIsOver is set, which HideTween does before
 * it calls OnEventClose.
 */
#include "game/level/PopupGameMessage.h"

#include <cmath>
#include <tuple>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/UISceneLoading.h"

namespace game {

void PopupGameMessage::awake() {
  Popup::awake();
  // Below the screen from the frame it is made in, before its start places it there too.
  PlaceBelowScreen();
}

void PopupGameMessage::PlaceBelowScreen() {
  // A canvas 1281 high gives floor(640.5) = 640 and so fromY = -940, which is also where HideTween
  // sends the panel back.
  fromY = -std::floor(CanvasHeight() / 2) - 300;
  if (ObjectMainView) ObjectMainView->transform().setLocalPosition({0, fromY, 0});
}

void PopupGameMessage::start() {
  if (DontDestroy)
    SkipOpenTween();
  else
    StartPopupTween();
  engine::Application::setTargetFrameRate(GlobalSetting::FPS);
  PlaceBelowScreen();
  RoutineShowTween = startRoutine(ShowTween());
}

void PopupGameMessage::update() { std::tie(resizePosMin, resizePosMax) = FitBackgroundWidth(BGRectArea, 128, -100); }

engine::Routine PopupGameMessage::ShowTween() {
  if (m_PopupType == PopupType::PopupGameMessageStart) co_await engine::seconds(UISceneLoading::FadeOutDefaultTimes);
  if (ObjectMainView)
    engine::Tweens::localMoveY(ObjectMainView->transform(), 0, tweenValueInTime).setEase(engine::Ease::OutCubic);
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  co_await engine::seconds(tweenValueInTime);
  isShowing = true;
  co_await engine::seconds(tweenValueShowingTime);
  isShowing = false;
  if (!stopShowDelay) startRoutine(HideTween());
}

engine::Routine PopupGameMessage::HideTween() {
  if (ObjectMainView)
    engine::Tweens::localMoveY(ObjectMainView->transform(), fromY, tweenValueOutTime).setEase(engine::Ease::InCubic);
  co_await engine::seconds(tweenValueOutTime * 0.25f);
  SoundSFX::Play(SFXIndex::SlidePopupHide);
  co_await engine::seconds(tweenValueOutTime * 0.75f);
  tweenIsOver = true;
  auto* scenes = SceneControlManager::InstanceOrNull();
  // Outside the game scene the close action is dropped, so the popup goes without running it.
  if (!scenes || scenes->CurrentSceneType != SceneType::Game) eventClose = nullptr;
  OnEventClose();
}

void PopupGameMessage::OnEventClose() {
  // A close while the panel is still rising or already sinking skips this branch and, with
  // tweenIsOver unset, does not close the popup.
  if (isShowing && !stopShowDelay) {
    stopShowDelay = true;
    startRoutine(HideTween());
    return;
  }
  if (tweenIsOver) Popup::OnEventClose();
  engine::Application::setTargetFrameRate(GlobalSetting::LOW_FPS);
}

}  // namespace game
