/*
 * Swaps in cnSprite at start; on other channels nothing is changed.
 */
#include "game/foundation/EffTranslate.h"

#include "game/foundation/LocalizeUtil.h"

namespace game {

void EffTranslate::start() {
  if (LocalizeUtil::IsChineseChannel() && textObject) textObject->setSprite(cnSprite);
}

}  // namespace game
