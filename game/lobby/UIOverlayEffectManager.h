#pragma once
#include <string>

#include "engine/render/Camera.h"
#include "game/foundation/MonoSingleton.h"

namespace game {

// The ribbon-and-fireworks overlay over everything; shown while at least one effect runs.
class UIOverlayEffectManager : public MonoSingleton<UIOverlayEffectManager> {
 public:
  const char* typeName() const override { return "UIOverlayEffectManager"; }

  engine::GameObject* posParent = nullptr;
  int showObjCount = 0;
  engine::Camera* uiCamera = nullptr;
  std::string TemplateRibbonFireworks;

  void Reset();
  void StartEffect();
  void EndEffect();
  void ShowEffectRibbonFireworks();

 protected:
  void start() override { Reset(); }

 private:
  engine::Routine RibbonFireworks();
};

}  // namespace game
