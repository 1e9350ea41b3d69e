#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// A simpler fading overlay: its panel fades fully in or fully out in 0.4 s.
class UIModalLoading : public engine::Component {
 public:
  enum class FadeState { None = 0, FadeIn = 1, FadeOut = 2 };
  using Callback = std::function<void()>;
  const char* typeName() const override { return "UIModalLoading"; }

  static inline float FadeInTimes = 0.4f;
  static inline float FadeOutTimes = 0.4f;
  FadeState CurFadeState = FadeState::None;
  float fadeDeltaTime = 0;
  Callback OnCompleteFadeIn;
  Callback OnCompleteFadeOut;
  engine::CanvasGroup* PanelObject = nullptr;

  void FadeIn(Callback onEventFadeInEnd);
  void FadeOut(Callback onEventFadeOutEnd);

 protected:
  void update() override;
};

}  // namespace game
