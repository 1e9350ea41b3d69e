/*
 * Switches the cell's gravity off at set-up, and on rescue lifts the piece to the effect layer,
 * throws it and leaves the cell.
 */
#include "game/board/blockers/ConnectionObj.h"

#include "engine/core/GameObject.h"
#include "engine/render/Layers.h"
#include "game/board/Slot.h"
#include "game/foundation/Utils.h"
#include "game/level/GameMain.h"

namespace game {

void ConnectionObj::Initialize() {
  if (Slot* s = slot.get()) {
    s->gravity = false;
    s->RockCandyRemove();
  }
}

void ConnectionObj::Rescue() {
  // Repeated rescues stop here, so one piece is thrown once.
  if (destroying) return;
  destroying = true;
  Utils::SetLayers(gameObject(), engine::Layers::nameToLayer("GameEffect"));
  if (GameMain* gm = GameMain::main.get())
    gm->ThrowCollectItem(gameObject(), CollectBlockType::BrisellaConnect, kThrowDelay, "");
  LeaveSlot(false);
}

}  // namespace game
