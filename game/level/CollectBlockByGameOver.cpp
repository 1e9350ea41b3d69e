/*
 * Fills one goal row: the icon, its scale and the count text, where unset widgets are skipped and
 * SetData ends in the same count update that later calls use.
 */
#include "game/level/CollectBlockByGameOver.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/StringFormat.h"

namespace game {

std::string CollectBlockByGameOver::CountText(int remain, int goal) {
  // Remain -2 of goal 10 shows a red 0, then /10; only remain is clamped, goal is printed as
  // given.
  return StringFormat::Format("<color=#ff0000ff>{0} </color>/{1}", int64_t{std::max(0, remain)}, int64_t{goal});
}

void CollectBlockByGameOver::SetData(CollectBlockType type, int remain, int goal, std::shared_ptr<engine::Sprite> sprite) {
  collectType = type;
  if (ObjCheck) ObjCheck->setActive(false);
  // Without a sprite the row keeps the icon it already has.
  if (ImageTarget && sprite) {
    ImageTarget->setSprite(std::move(sprite));
    ImageTarget->setNativeSize();
  }
  UpdateTargetCount(remain, goal);
}

void CollectBlockByGameOver::UpdateTargetCount(int remain, int goal) {
  if (TextTargetCount) {
    TextTargetCount->gameObject()->setActive(true);
    TextTargetCount->setText(CountText(remain, goal));
  }
  if (ImageTarget) ImageTarget->transform().setLocalScale({kIconScale, kIconScale, 1});
}

void CollectBlockByGameOver::SetDataForTreasure(int remain, int /*goal*/) {
  if (TextTreasureHeader) TextTreasureHeader->setText(StringFormat::Format("{0}  more", int64_t{remain}));
}

}  // namespace game
