#pragma once
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/PopupLayout.h"
#include "game/foundation/PopupType.h"
#include "game/foundation/TweeningPopupObject.h"

namespace engine {
class RectTransform;
}

namespace game {

// Base of every popup: the open animation (a scale-up with staggered children and their sounds)
// and the OK, negative and close actions. Closing is immediate; the actions run after the close,
// so an action may open the next popup.
class Popup : public engine::Component {
 public:
  using Action = std::function<void()>;
  const char* typeName() const override { return "Popup"; }

  std::vector<engine::GameObject*> CloseTweeningButtons;
  std::vector<engine::GameObject*> DefaultTweeningButtons;
  // First-seen local scale of each animated child, by object id.
  std::map<uint64_t, engine::Vec3> dicTweeningBaseScale;
  bool DoBackBlur = true;
  bool UseClosingByBlocker = true;
  bool DontDestroy = false;
  bool enableBackBlockingClose = false;
  bool EnableOverlapPopup = false;
  Action eventClose;
  Action eventNegative;
  Action eventOK;
  bool holdEventNegative = false;
  bool holdEventOK = false;
  std::vector<engine::GameObject*> layoutObjects;
  std::vector<PopupLayout> layouts;
  std::vector<engine::GameObject*> ListTweenObjects;
  float listTweenObjectsDelay = 0;
  PopupType m_PopupType = PopupType::PopupNone;
  engine::Vec3 orgScale = engine::Vec3::one();
  DateTime PopupOpenDateTime = DateTime::Now();
  bool ShowOpenCloseTweenEffect = true;
  float totalListDelay = 0;
  float tweeningMaxDelay = 0;
  std::vector<TweeningPopupObject> tweeningObjects;
  float tweenTimeToOpen = 0.4f;
  bool DisableBackKey = false;

  virtual void Open(PopupType popupType, Action actionEvent, Action actionNegativeEvent, Action actionCloseEvent,
                    bool holdOK, bool holdNegative);
  virtual void SoundPlayShow();
  virtual void SoundPlayHide() {}
  virtual void OnEventOK();
  virtual void OnEventNegative();
  virtual void OnEventClose();

  void StartPopupTween();
  // The height of the popup's root canvas in its own units (the screen's height in reference pixels).
  float CanvasHeight() const;
  // Sets a background's left and right offsets (x of offsetMin and offsetMax) for the screen's shape,
  // a window wider than tall being landscape; the offsets given are the left ones (the right is -left).
  // Returns the two offsets set, min first.
  static std::pair<engine::Vec2, engine::Vec2> FitBackgroundWidth(engine::RectTransform* area, float landscapeLeft,
                                                                  float portraitLeft);
  void SetLayout(LayoutType type, engine::GameObject* obj, engine::Rect posAndScale);
  void ChangeLayout(LayoutType type);

 protected:
  // Made: hidden at scale zero until its open animation starts, so no frame shows it at full size.
  void awake() override;
  // First show: the open animation.
  void start() override;
  // Shown again: a kept popup animates every time.
  void onEnable() override;

  void StartTweeningObjects();
  void TweenScaleObject(engine::GameObject* obj, float duration, float delay);
  // For a popup whose first show has no open animation: its own scale back at once.
  void SkipOpenTween();

 private:
  // The popup's own scale while it waits for its open animation at scale zero.
  std::optional<engine::Vec3> scaleBeforeOpen_;
};

}  // namespace game
