/*
 * Adds the level's goals to the sliding message: the base start sets the slide going, then one
 * icon is made under TargetList for each usable entry of the current map's collectBlocks, and the
 * two captions are filled in.
 */
#include "game/level/PopupGameMessageStart.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/gamedata/MapData.h"
#include "game/level/CPanelGameUI.h"
#include "game/level/CollectBlockOnlyIcon.h"

namespace game {

void PopupGameMessageStart::start() {
  PopupGameMessage::start();
  AddGoalIcons();
  if (textTitle) textTitle->setText(LocalizeUtil::GetText("GoalTitle"));
  if (textGoals) textGoals->setText(LocalizeUtil::GetText("Goals"));
}

void PopupGameMessageStart::AddGoalIcons() {
  if (!TargetList || !MapData::main || TemplateCollect.empty()) return;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    if (goal.blockType.empty()) continue;
    const CollectBlockType type = goal.GetCollectBlockType();
    if (type == CollectBlockType::Null) continue;
    engine::GameObject* obj = engine::Templates::instantiate(TemplateCollect, TargetList);
    if (!obj) continue;
    auto* icon = obj->getComponent<CollectBlockOnlyIcon>();
    if (!icon) {
      // An instance without the icon component could not be given its picture, so it is removed
      // instead of left in the list.
      engine::destroy(obj);
      continue;
    }
    if (auto sprite = CPanelGameUI::LoadCollectIcon(goal.blockType)) icon->SetData(type, sprite);
  }
}

}  // namespace game
