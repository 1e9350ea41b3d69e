/*
 * Enters the cash components in the engine's ComponentRegistry under text names, along with the
 * members that can be set by name. Each name is tied to its class or member by hand, so the two
 * must be kept in step.
 */
#include "game/cash/services/CashServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/cash/activities/LevelRedData.h"
#include "game/cash/screens/ButtonRedPacket.h"
#include "game/cash/services/CameraDepthSetting.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ShopCityLaunch.h"
#include "game/cash/services/TableCell.h"
#include "game/cash/services/TableView.h"
#include "game/cash/services/UIBaseView.h"
#include "game/cash/services/ViewContoller.h"

namespace game {

void registerCashServiceComponents() {
  using engine::ComponentRegistry;
  // The strings are keys of their own: renaming a class or member in C++ does not change them, and
  // "ViewContoller" must be matched in just this spelling.
  ComponentRegistry::type<ViewContoller>("ViewContoller")
      .field("functionMask", &ViewContoller::functionMask)
      .field("bottomContainer", &ViewContoller::bottomContainer)
      .field("topContainer", &ViewContoller::topContainer)
      .field("centerContainer", &ViewContoller::centerContainer)
      .field("adjustObj", &ViewContoller::adjustObj)
      .field("loadingObject", &ViewContoller::loadingObject)
      .field("marquee", &ViewContoller::marquee);
  ComponentRegistry::type<UIBaseView>("UIBaseView").field("labTitle", &UIBaseView::labTitle);
  // A type registered without field calls, like this one, offers no members by name.
  ComponentRegistry::type<CameraDepthSetting>("CameraDepthSetting");
  ComponentRegistry::type<TableView>("TableView").field("m_cell", &TableView::m_cell);
  ComponentRegistry::type<TableCell>("TableCell");
  ComponentRegistry::type<ShopCityLaunch>("ShopCityLaunch");
  // CashLayer::Create also makes this component, LevelRedData and ShopCityLaunch in code, and
  // passes no field values there.
  ComponentRegistry::type<RedPacketData>("RedPacketData").field("isPrintLog", &RedPacketData::isPrintLog);
  ComponentRegistry::type<LevelRedData>("LevelRedData");
  ComponentRegistry::type<ButtonRedPacket>("ButtonRedPacket");
}

}  // namespace game
