/*
 * Moves a banner through its whole life by two routines: one slides it in and waits, the other
 * slides it out, tells the manager and destroys it. Meanwhile update fits the background to the
 * screen's shape.
 */
#include "game/lobby/Banner.h"

#include "engine/anim/Tweens.h"
#include "engine/render/Screen.h"
#include "game/foundation/SoundSFX.h"
#include "game/lobby/BannerManager.h"

namespace game {

namespace {
// In landscape the background keeps clear of the sides.
constexpr float kLandscapeInset = 300;
}  // namespace

void Banner::start() {
  fromY = 55;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&transform())) rt->setAnchoredPosition({0, 0});
  if (ObjectMainView) ObjectMainView->transform().setLocalPosition({0, fromY, 0});
  startRoutine(ShowRoutine());
}

// With the default times the banner is in place at 0.4 seconds, starts to leave at 2.4 and is gone
// at about 2.85.
engine::Routine Banner::ShowRoutine() {
  if (ObjectMainView)
    engine::Tweens::localMoveY(ObjectMainView->transform(), -fromY, tweenValueInTime).setEase(engine::Ease::OutCubic);
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  co_await engine::seconds(tweenValueInTime);
  isShowing = true;
  co_await engine::seconds(tweenValueShowingTime);
  isShowing = false;
  // The flag is read just this once, so it has to be set before the showing time ends.
  if (!stopShowDelay) startRoutine(HideRoutine());
}

engine::Routine Banner::HideRoutine() {
  if (ObjectMainView)
    engine::Tweens::localMoveY(ObjectMainView->transform(), fromY, tweenValueOutTime).setEase(engine::Ease::InCubic);
  co_await engine::seconds(tweenValueOutTime * 0.25f);
  SoundSFX::Play(SFXIndex::SlidePopupHide);
  co_await engine::seconds(tweenValueOutTime * 0.75f);
  // The manager is told before the object is destroyed.
  CloseBanner();
  engine::destroy(gameObject());
}

void Banner::update() {
  if (!BGRectTransform) return;
  const bool landscape = engine::Screen::width() > engine::Screen::height();
  const float inset = landscape ? kLandscapeInset : 0;
  // Only the horizontal offsets change; the right one is negative because it is measured inwards
  // from the right.
  BGRectTransform->setOffsetMin({inset, BGRectTransform->offsetMin().y});
  BGRectTransform->setOffsetMax({-inset, BGRectTransform->offsetMax().y});
}

void Banner::CloseBanner() {
  if (auto* banners = BannerManager::InstanceOrNull()) banners->Close();
}

}  // namespace game
