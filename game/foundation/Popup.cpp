/*
 * Stores the actions and hold flags handed to Open, animates the popup in, and closes it through
 * PopupManager from the event handlers. awake saves the popup's own scale and hides it at zero;
 * StartPopupTween later takes the saved scale as its target. That call also works out the delays
 * of the child groups before it starts their tweens and sounds.
 */
#include "game/foundation/Popup.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"

namespace game {

void Popup::Open(PopupType popupType, Action actionEvent, Action actionNegativeEvent, Action actionCloseEvent,
                 bool holdOK, bool holdNegative) {
  m_PopupType = popupType;
  eventOK = std::move(actionEvent);
  eventNegative = std::move(actionNegativeEvent);
  eventClose = std::move(actionCloseEvent);
  holdEventOK = holdOK;
  holdEventNegative = holdNegative;
}

// Walks up from this object to the first root canvas that has a rect transform; if there is none,
// the screen's height is the fallback.
float Popup::CanvasHeight() const {
  for (engine::GameObject* p = gameObject(); p; p = p->parent())
    if (auto* canvas = p->getComponent<engine::Canvas>(); canvas && canvas->isRootCanvas())
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&p->transform())) return rt->rect().height;
  return static_cast<float>(engine::Screen::height());
}

std::pair<engine::Vec2, engine::Vec2> Popup::FitBackgroundWidth(engine::RectTransform* area, float landscapeLeft,
                                                                float portraitLeft) {
  // A square window takes the portrait value, as the test is strict.
  const float left = engine::Screen::width() > engine::Screen::height() ? landscapeLeft : portraitLeft;
  const std::pair<engine::Vec2, engine::Vec2> offsets{{left, 0}, {-left, 0}};
  if (area) {
    // Only x changes, so the area keeps its vertical offsets.
    area->setOffsetMin({left, area->offsetMin().y});
    area->setOffsetMax({-left, area->offsetMax().y});
  }
  return offsets;
}

void Popup::SoundPlayShow() {
  if (m_PopupType != PopupType::PopupRewardItems) SoundSFX::Play(SFXIndex::ZoomPopupShow);
}

void Popup::OnEventOK() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  Action action = eventOK;  // the close may replace the stored actions
  // When held, the popup stays open and closing it is left to the action or other code.
  if (!holdEventOK) PopupManager::Instance()->Close();
  if (action) {
    action();
    engine::Log::info("Popup.OnEventOK " + gameObject()->name());
  }
}

void Popup::OnEventNegative() {
  Action action = eventNegative;
  if (!holdEventNegative) PopupManager::Instance()->Close();
  if (action) action();
}

void Popup::OnEventClose() {
  SoundSFX::Play(SFXIndex::PopupHideAfterClick);
  Action action = eventClose;
  PopupManager::Instance()->Close();
  if (action) action();
}

void Popup::awake() {
  if (!ShowOpenCloseTweenEffect) return;
  // Saved before the scale is zeroed, or the open animation would have no size to grow to.
  scaleBeforeOpen_ = transform().localScale();
  transform().setLocalScale(engine::Vec3::zero());
}

// Does nothing when no scale is waiting, so a second call cannot overwrite a scale set since.
void Popup::SkipOpenTween() {
  if (!scaleBeforeOpen_) return;
  transform().setLocalScale(*scaleBeforeOpen_);
  scaleBeforeOpen_.reset();
}

void Popup::start() { StartPopupTween(); }

void Popup::onEnable() {
  // The first enable comes before start, which animates by itself; the started test keeps that
  // show from animating twice.
  if (DontDestroy && started()) StartPopupTween();
}

void Popup::StartPopupTween() {
  PopupOpenDateTime = DateTime::Now();
  // Covers an effect switched off after awake had already hidden the popup; without this it would
  // stay at scale zero.
  if (!ShowOpenCloseTweenEffect) SkipOpenTween();
  if (ShowOpenCloseTweenEffect) {
    engine::Application::setTargetFrameRate(GlobalSetting::FPS);
    // On the first show the current scale is zero, so the saved one is used; on later shows
    // nothing is saved and the current scale is the target.
    orgScale = scaleBeforeOpen_.value_or(transform().localScale());
    scaleBeforeOpen_.reset();
    transform().setLocalScale(engine::Vec3::zero());
    // The popup can be destroyed while the tween runs, so the completion checks this reference
    // before touching it.
    engine::Ref<Popup> self(this);
    engine::Tweens::scale(transform(), orgScale, tweenTimeToOpen)
        .setEase(engine::Ease::OutBack)
        .onComplete([self] {
          if (!self) return;
          self->transform().setLocalScale(self->orgScale);
          auto* scenes = SceneControlManager::InstanceOrNull();
          if (scenes && scenes->CurrentSceneType == SceneType::Game)
            engine::Application::setTargetFrameRate(GlobalSetting::LOW_FPS);
        });
  }
  // Must be known before StartTweeningObjects, which times the close buttons and the list from it.
  // Inactive objects do not lengthen it.
  tweeningMaxDelay = 0;
  for (auto& t : tweeningObjects)
    if (t.obj && t.obj->activeInHierarchy()) tweeningMaxDelay = std::max(tweeningMaxDelay, t.delay);
  int activeList = 0;
  for (auto* obj : ListTweenObjects)
    if (obj && obj->activeInHierarchy()) ++activeList;
  // A largest delay of 0.5, a list delay of 0.2 and three active list objects give 0.5 + 0.2 + 0.3
  // = 1.0 s.
  totalListDelay = tweeningMaxDelay + listTweenObjectsDelay + 0.1f * static_cast<float>(activeList);
  StartTweeningObjects();
}

void Popup::StartTweeningObjects() {
  auto active = [](engine::GameObject* o) { return o && o->activeInHierarchy(); };
  for (auto* obj : DefaultTweeningButtons)
    if (active(obj)) TweenScaleObject(obj, 0.3f, 0);
  if (!DefaultTweeningButtons.empty()) SoundSFX::PlayCap(SFXIndex::PopupOpenEffectLow);

  for (auto& t : tweeningObjects)
    if (active(t.obj)) TweenScaleObject(t.obj, t.duration, t.delay);
  if (!tweeningObjects.empty()) SoundSFX::PlayCapDelay(this, tweeningObjects.front().delay, SFXIndex::PopupOpenEffectMid);

  for (auto* obj : CloseTweeningButtons)
    if (active(obj)) TweenScaleObject(obj, 0.3f, tweeningMaxDelay + 0.1f);
  if (!CloseTweeningButtons.empty()) SoundSFX::PlayCapDelay(this, tweeningMaxDelay + 0.2f, SFXIndex::PopupOpenEffectHigh);

  // With a largest delay of 0.5 and no list delay, the active objects get 0.6, 0.7, 0.8 and so on;
  // inactive ones use up no step.
  float d = tweeningMaxDelay + 0.1f + listTweenObjectsDelay;
  for (size_t i = 0; i < ListTweenObjects.size(); ++i) {
    engine::GameObject* obj = ListTweenObjects[i];
    if (!active(obj)) continue;
    TweenScaleObject(obj, 0.3f, d);
    bool last = i + 1 == ListTweenObjects.size();
    SoundSFX::Play(last ? SFXIndex::PopupOpenEffectLow : SFXIndex::PopupOpenEffectHigh, false, d);
    d += 0.1f;
  }
}

void Popup::TweenScaleObject(engine::GameObject* obj, float duration, float delay) {
  // Keeps the first scale seen for each object. A popup shown again in mid-tween would otherwise
  // record a half-grown child as full size.
  auto it = dicTweeningBaseScale.try_emplace(obj->instanceId(), obj->transform().localScale()).first;
  engine::Vec3 base = it->second;
  obj->transform().setLocalScale(engine::Vec3::zero());
  engine::Tweens::scale(obj->transform(), base, duration)
      .setEase(engine::Ease::OutBack)
      .setDelay(delay + (ShowOpenCloseTweenEffect ? 0.2f : 0.0f));
}

void Popup::SetLayout(LayoutType type, engine::GameObject* obj, engine::Rect posAndScale) {
  layouts.push_back({obj, posAndScale, type});
}

// Hides the layout objects first and then shows those of the type, so an object used by several
// layouts ends up visible.
void Popup::ChangeLayout(LayoutType type) {
  for (auto* obj : layoutObjects)
    if (obj) obj->setActive(false);
  for (auto& l : layouts) {
    if (l.type != type || !l.obj) continue;
    l.obj->setActive(true);
    const auto& p = l.posAndScale;
    if (p.x == 0 && p.y == 0 && p.width == 0 && p.height == 0) continue;
    l.obj->transform().setLocalPosition({p.x, p.y, 0});
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&l.obj->transform())) rt->setSizeDelta({p.width, p.height});
  }
}

}  // namespace game
