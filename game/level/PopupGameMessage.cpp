#include "game/level/PopupGameMessage.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/foundation/UISceneLoading.h"

namespace game {

namespace {

// The height of the popup's canvas in its own units (the screen's height in reference pixels).
float CanvasHeight(const engine::Component& c) {
  for (engine::GameObject* p = c.gameObject(); p; p = p->parent())
    if (auto* canvas = p->getComponent<engine::Canvas>(); canvas && canvas->isRootCanvas())
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&p->transform())) return rt->rect().height;
  return static_cast<float>(engine::Screen::height());
}

}  // namespace

void PopupGameMessage::awake() {
  Popup::awake();
  // Below the screen from the frame it is made in, before its start places it there too.
  PlaceBelowScreen();
}

void PopupGameMessage::PlaceBelowScreen() {
  fromY = -std::floor(CanvasHeight(*this) / 2) - 300;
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

void PopupGameMessage::update() {
  const bool landscape = engine::Screen::width() > engine::Screen::height();
  resizePosMin = {landscape ? 128.0f : -100.0f, 0};
  resizePosMax = {landscape ? -128.0f : 100.0f, 0};
  if (!BGRectArea) return;
  BGRectArea->setOffsetMin({resizePosMin.x, BGRectArea->offsetMin().y});
  BGRectArea->setOffsetMax({resizePosMax.x, BGRectArea->offsetMax().y});
}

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
  if (!scenes || scenes->CurrentSceneType != SceneType::Game) eventClose = nullptr;
  OnEventClose();
}

void PopupGameMessage::OnEventClose() {
  if (isShowing && !stopShowDelay) {
    stopShowDelay = true;
    startRoutine(HideTween());
    return;
  }
  if (tweenIsOver) Popup::OnEventClose();
  engine::Application::setTargetFrameRate(GlobalSetting::LOW_FPS);
}

}  // namespace game
