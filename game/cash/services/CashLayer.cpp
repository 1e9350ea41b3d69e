#include "game/cash/services/CashLayer.h"

#include "engine/core/GameObject.h"
#include "game/cash/activities/LevelRedData.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ShopCityLaunch.h"

namespace game {

void CashLayer::Create() {
  if (RedPacketData::Instance) return;
  engine::GameObject::create("RedPacketData")->addComponent<RedPacketData>();
  engine::GameObject::create("LevelRedData")->addComponent<LevelRedData>();
  engine::GameObject::create("ShopCityLaunch")->addComponent<ShopCityLaunch>();
}

}  // namespace game
