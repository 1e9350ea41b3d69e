/*
 * Shows a goal's icon at its native size; the type is recorded even when no image is set.
 */
#include "game/level/CollectBlockOnlyIcon.h"

#include "engine/ui/Image.h"

namespace game {

void CollectBlockOnlyIcon::SetData(CollectBlockType type, std::shared_ptr<engine::Sprite> sprite) {
  collectType = type;
  if (!ImageTarget) return;
  ImageTarget->setSprite(std::move(sprite));
  ImageTarget->setNativeSize();
}

}  // namespace game
