/*
 * Covers a scene change with the panel that belongs to the chosen effect. FadeIn is a coroutine
 * that picks the panel, resets the timers and ends; update then raises the alpha frame by frame.
 * FadeOut runs the same panel back down, so it relies on an earlier FadeIn having chosen one. Both
 * ramps stop just short of their end and then call back.
 */
#include "game/foundation/UISceneLoading.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void UISceneLoading::awake() {
  for (auto* panel : PanelsGroupChangeEffect)
    if (panel) panel->gameObject()->setActive(false);
}

engine::Routine UISceneLoading::FadeIn(SceneType, SceneChangeEffect effect, Callback onEventFadeInEnd,
                                       engine::Color fadeColor) {
  currentChangeEffect = effect;
  // A negative effect counts as 0, and an index past the list leaves no panel.
  size_t index = static_cast<size_t>(std::max(0, static_cast<int>(effect)));
  currentPanel = index < PanelsGroupChangeEffect.size() ? PanelsGroupChangeEffect[index] : nullptr;
  for (auto* panel : PanelsGroupChangeEffect)
    if (panel) panel->gameObject()->setActive(false);
  if (currentPanel) currentPanel->gameObject()->setActive(true);
  fadeInTime = FadeInDefaultTimes;
  fadeOutTime = FadeOutDefaultTimes;
  gameObject()->setActive(true);
  if (ImageColorFade) ImageColorFade->setColor(fadeColor);
  fadeDeltaTime = 0;
  setPanelAlpha(0);
  CurFadeState = FadeState::FadeIn;
  OnCompleteFadeIn = std::move(onEventFadeInEnd);
  co_return;
}

void UISceneLoading::FadeOut(Callback onEventFadeOutEnd) {
  if (!currentPanel) {
    CurFadeState = FadeState::None;
    return;
  }
  setPanelAlpha(1);
  // The fade-out ramp starts from its own beginning, not where the fade-in stopped.
  fadeDeltaTime = 0;
  CurFadeState = FadeState::FadeOut;
  OnCompleteFadeOut = std::move(onEventFadeOutEnd);
}

void UISceneLoading::setPanelAlpha(float a) {
  if (currentPanel) currentPanel->setAlpha(a);
}

void UISceneLoading::update() {
  if (CurFadeState == FadeState::FadeIn) {
    fadeDeltaTime = std::min(fadeDeltaTime + engine::Time::deltaTime(), fadeInTime);
    float alpha = fadeInTime > 0 ? fadeDeltaTime / fadeInTime : 1.0f;
    setPanelAlpha(alpha);
    // With the default 0.6 s this is reached after about 0.57 s.
    if (alpha >= 0.95f) {
      CurFadeState = FadeState::None;
      // The callback is copied and the state cleared first, so it may call FadeOut directly
      // without update undoing that.
      if (auto cb = OnCompleteFadeIn) cb();
    }
  } else if (CurFadeState == FadeState::FadeOut) {
    fadeDeltaTime = std::min(fadeDeltaTime + engine::Time::deltaTime(), fadeOutTime);
    float alpha = 1.0f - (fadeOutTime > 0 ? fadeDeltaTime / fadeOutTime : 1.0f);
    setPanelAlpha(alpha);
    // With the default 0.8 s this is reached after about 0.76 s.
    if (alpha <= 0.05f) {
      gameObject()->setActive(false);
      CurFadeState = FadeState::None;
      if (auto cb = OnCompleteFadeOut) cb();
    }
  }
}

}  // namespace game
