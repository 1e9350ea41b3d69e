/*
 * Derives one uniform scale from the screen's proportions and applies it to the particle systems
 * below the object whenever it is enabled.
 */
#include "game/foundation/UIEffectScaler.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Screen.h"

namespace game {

float UIEffectScaler::ScaleFor(int width, int height) {
  float shortSide = static_cast<float>(std::min(width, height));
  float longSide = static_cast<float>(std::max(width, height));
  // Only the shape counts: 1280 x 1920 gives 1, and 1080 x 1920 about 0.84.
  return longSide > 0 ? (shortSide * 960.0f) / (longSide * 640.0f) : 1.0f;
}

void UIEffectScaler::onEnable() {
  float s = ScaleFor(engine::Screen::width(), engine::Screen::height());
  for (auto* ps : gameObject()->getComponentsInChildren<engine::ParticleSystem>()) ps->transform().setLocalScale({s, s, s});
}

}  // namespace game
