#pragma once
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/SceneChangeEffect.h"
#include "game/foundation/SceneType.h"

namespace game {

// The overlay that covers a scene switch: a panel per change effect, faded in and out on game time.
class UISceneLoading : public engine::Component {
 public:
  enum class FadeState { None = 0, FadeIn = 1, FadeOut = 2 };
  using Callback = std::function<void()>;
  const char* typeName() const override { return "UISceneLoading"; }

  static inline float FadeOutDefaultTimes = 0.8f;
  static inline float FadeInDefaultTimes = 0.6f;
  static inline float FadeInMarioTimes = 0.6f;
  static inline float FadeInMarioTimesAfter = 0.24f;
  static inline float FadeInMarioTimesPausing = 0.4f;
  static inline float FadeOutMarioTimes = 0.6f;

  FadeState CurFadeState = FadeState::None;
  engine::Camera* currentCamera = nullptr;
  engine::Camera* OverlayCameraBlank = nullptr;
  SceneChangeEffect currentChangeEffect = SceneChangeEffect::None;
  engine::CanvasGroup* currentPanel = nullptr;
  float fadeDeltaTime = 0;
  float fadeInTime = 0;
  float fadeOutTime = 0;
  engine::Image* ImageColorFade = nullptr;
  Callback OnCompleteFadeIn;
  Callback OnCompleteFadeOut;
  std::vector<engine::CanvasGroup*> PanelsGroupChangeEffect;

  // Prepares the fade-in in one step and ends; the ramp then runs every frame.
  engine::Routine FadeIn(SceneType newSceneType, SceneChangeEffect effect, Callback onEventFadeInEnd,
                         engine::Color fadeColor);
  void FadeOut(Callback onEventFadeOutEnd);

 protected:
  void awake() override;
  void update() override;

 private:
  void setPanelAlpha(float a);
};

}  // namespace game
