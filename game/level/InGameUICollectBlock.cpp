/*
 * Shows the progress of one goal. SetData stores the goal and passes its count through
 * UpdateTargetCount, which writes the number and raises the check mark at zero. A road goal has no
 * number and takes its check from GameMain instead.
 */
#include "game/level/InGameUICollectBlock.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardManager.h"
#include "game/gamedata/MapDataHooks.h"
#include "game/level/GameMain.h"
#include "game/level/UiPulse.h"

namespace game {

void InGameUICollectBlock::SetData(CollectBlockType type, int count, std::shared_ptr<engine::Sprite> sprite) {
  // Runs while collectType still holds the former kind; for a road goal, UpdateTargetCount then
  // hides the number.
  SetCheck(false);
  collectType = type;
  targetCount = count;
  if (ImageTarget) {
    ImageTarget->setSprite(std::move(sprite));
    ImageTarget->setNativeSize();
  }
  UpdateTargetCount(count);
}

// Changes only the written number; the check mark still follows the count passed in.
int InGameUICollectBlock::ShownCount(int count) const {
  const bool editor = MapDataHooks::isEditorScene && MapDataHooks::isEditorScene();
  if (collectType == CollectBlockType::RescueFriend && !editor && BoardManager::main)
    return BoardManager::main->remainRescueFriendInBoard;
  return count;
}

void InGameUICollectBlock::UpdateTargetCount(int count) {
  if (collectType == CollectBlockType::BrisellaConnect) {
    if (TextTargetCount) TextTargetCount->gameObject()->setActive(false);
    SetCheck(GameMain::main && GameMain::main->isConnectedOnlyBrisella);
    return;
  }
  // A count of -1 is written as 0 and raises the check too.
  count = std::max(0, count);
  if (TextTargetCount) {
    TextTargetCount->setText(std::to_string(ShownCount(count)));
    UiPulse::Pulse(TextTargetCount->transform(), 0.2f, 0.2f);
  }
  if (count == 0) SetCheck(true);
}

// Can restore the full goal because UpdateTargetCount leaves targetCount untouched.
void InGameUICollectBlock::Reset() {
  SetCheck(false);
  if (TextTargetCount) TextTargetCount->setText(std::to_string(ShownCount(targetCount)));
}

void InGameUICollectBlock::SetCheck(bool on) {
  if (ObjCheck) ObjCheck->setActive(on);
  // The number makes room for the check mark.
  if (TextTargetCount && collectType != CollectBlockType::BrisellaConnect) TextTargetCount->gameObject()->setActive(!on);
}

}  // namespace game
