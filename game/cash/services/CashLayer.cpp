/*
 * Gives each of three cash components a game object of its own, with the component's Instance as
 * the test for one already being there. The cash client comes first and the launcher last.
 */
#include "game/cash/services/CashLayer.h"

#include "engine/core/GameObject.h"
#include "game/cash/activities/LevelRedData.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ShopCityLaunch.h"

namespace game {

void CashLayer::Create() {
  if (!RedPacketData::Instance) engine::GameObject::create("RedPacketData")->addComponent<RedPacketData>();
  if (!LevelRedData::Instance) engine::GameObject::create("LevelRedData")->addComponent<LevelRedData>();
  if (!ShopCityLaunch::Instance()) engine::GameObject::create("ShopCityLaunch")->addComponent<ShopCityLaunch>();
}

}  // namespace game
