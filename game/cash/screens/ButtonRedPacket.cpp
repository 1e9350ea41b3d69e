/*
 * Remembers whether the cash entry is to be shown and applies it to the bar's object when a bar
 * exists; the two redraw calls do nothing.
 */
#include "game/cash/screens/ButtonRedPacket.h"

#include "engine/core/Log.h"

namespace game {

void ButtonRedPacket::SetActiveButton(bool active) {
  // Compared before the assignment, so repeating the same state logs nothing.
  if (active_ != active) engine::Log::info(active ? "cash entry opened" : "cash entry closed");
  active_ = active;
  if (auto* bar = instance.get()) bar->gameObject()->setActive(active);
}

void ButtonRedPacket::UpdatePointThreeBtn() {}

void ButtonRedPacket::UpdateSignState() {}

}  // namespace game
