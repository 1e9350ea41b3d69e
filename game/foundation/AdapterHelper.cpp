/*
 * Compares the screen's aspect with that of the reference resolution once, at start, and sets the
 * scaler's match from the result.
 */
#include "game/foundation/AdapterHelper.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

void AdapterHelper::start() {
  auto* scaler = getComponent<engine::CanvasScaler>();
  if (!scaler || engine::Screen::height() <= 0) return;
  engine::Vec2 ref = scaler->referenceResolution();
  float screen = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  float reference = ref.y > 0 ? ref.x / ref.y : 0;
  // Equal aspects take value2, since only a strictly wider screen takes value1.
  scaler->setMatchWidthOrHeight(static_cast<float>(screen > reference ? value1 : value2));
}

}  // namespace game
