/*
 * Runs a fade in either direction. FadeIn and FadeOut set the state, the starting alpha and the
 * callback; update then moves the alpha each frame and calls back at the end.
 */
#include "game/foundation/UIModalLoading.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void UIModalLoading::FadeIn(Callback onEventFadeInEnd) {
  gameObject()->setActive(true);
  fadeDeltaTime = 0;
  if (PanelObject) PanelObject->setAlpha(0);
  CurFadeState = FadeState::FadeIn;
  OnCompleteFadeIn = std::move(onEventFadeInEnd);
}

void UIModalLoading::FadeOut(Callback onEventFadeOutEnd) {
  fadeDeltaTime = 0;
  if (PanelObject) PanelObject->setAlpha(1);
  CurFadeState = FadeState::FadeOut;
  OnCompleteFadeOut = std::move(onEventFadeOutEnd);
}

void UIModalLoading::update() {
  if (CurFadeState == FadeState::None) return;
  bool in = CurFadeState == FadeState::FadeIn;
  float length = in ? FadeInTimes : FadeOutTimes;
  fadeDeltaTime = std::min(fadeDeltaTime + engine::Time::deltaTime(), length);
  // A length of zero goes straight to the end instead of dividing by zero.
  float ratio = length > 0 ? fadeDeltaTime / length : 1.0f;
  float alpha = in ? ratio : 1.0f - ratio;
  if (PanelObject) PanelObject->setAlpha(alpha);
  if (in && alpha >= 1.0f) {
    CurFadeState = FadeState::None;
    // The state is already None and the callback is a copy, so it may start another fade while it
    // runs.
    if (auto cb = OnCompleteFadeIn) cb();
  } else if (!in && alpha <= 0.0f) {
    gameObject()->setActive(false);
    CurFadeState = FadeState::None;
    if (auto cb = OnCompleteFadeOut) cb();
  }
}

}  // namespace game
