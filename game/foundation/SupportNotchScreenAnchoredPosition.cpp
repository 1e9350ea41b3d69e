/*
 * Shifts a RectTransform vertically when UIManager reports a notch, keeping its x. The original
 * position is recorded on every screen, before that check.
 */
#include "game/foundation/SupportNotchScreenAnchoredPosition.h"

#include "engine/ui/RectTransform.h"
#include "game/lobby/UIManager.h"

namespace game {

void SupportNotchScreenAnchoredPosition::start() {
  auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rt) return;
  orgAnchoredPosition = rt->anchoredPosition();
  if (!UIManager::IsNotchScreen()) return;
  rt->setAnchoredPosition({orgAnchoredPosition.x, yPosition});
  isNotchScreen = true;
  isPortraitView = true;
}

}  // namespace game
