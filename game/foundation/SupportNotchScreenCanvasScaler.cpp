/*
 * Replaces a CanvasScaler's match value when UIManager reports a notch. The original value is
 * recorded first, whatever the screen, and both flags stay false otherwise.
 */
#include "game/foundation/SupportNotchScreenCanvasScaler.h"

#include "engine/ui/CanvasScaler.h"
#include "game/lobby/UIManager.h"

namespace game {

void SupportNotchScreenCanvasScaler::start() {
  auto* scaler = getComponent<engine::CanvasScaler>();
  if (!scaler) return;
  orgMathWidthOrHeight = scaler->matchWidthOrHeight();
  if (!UIManager::IsNotchScreen()) return;
  scaler->setMatchWidthOrHeight(matchWidthOrHeight);
  isNotchScreen = true;
  isPortraitView = true;
}

}  // namespace game
