/*
 * Turns a generic button into one particular booster. ForceStart adds the component for the
 * requested kind to the button's own object and keeps it, and a click is then passed to that
 * component as a non-tutorial use.
 */
#include "game/level/ButtonBooster.h"

#include "engine/core/GameObject.h"
#include "game/cash/services/RedPacketData.h"
#include "game/level/BoosterCandyPack.h"
#include "game/level/BoosterHBomb.h"
#include "game/level/BoosterMagicHammer.h"
#include "game/level/BoosterShuffle.h"
#include "game/level/BoosterVBomb.h"

namespace game {

void ButtonBooster::ForceStart(Booster::BoosterType type) { booster = AddBoosterComponent(type); }

Booster* ButtonBooster::AddBoosterComponent(Booster::BoosterType type) {
  engine::GameObject* go = gameObject();
  Booster* added = nullptr;
  switch (type) {
    case Booster::BoosterType::CandyPack:
      added = go->addComponent<BoosterCandyPack>();
      break;
    case Booster::BoosterType::Shuffle:
      added = go->addComponent<BoosterShuffle>();
      break;
    case Booster::BoosterType::HBomb:
      added = go->addComponent<BoosterHBomb>();
      break;
    case Booster::BoosterType::VBomb:
      added = go->addComponent<BoosterVBomb>();
      break;
    // The hammer has no case of its own, so it and other kinds not listed end here.
    default:
      added = go->addComponent<BoosterMagicHammer>();
      break;
  }
  // The kind's own start-up sets it again; the row may read it before.
  added->boosterType = type;
  return added;
}

void ButtonBooster::UseBoosterInterface() {
  // The event below is sent for the press itself, whether or not the booster accepted it.
  if (booster) booster->UseBooster(false);
  RedPacketData::SendPlayerEvent(static_cast<int>(RedPacketData::TargetType::FINISH_COUNT),
                                 static_cast<int>(RedPacketData::FinshCountID::USE_ITEM), 0, 1);
}

}  // namespace game
