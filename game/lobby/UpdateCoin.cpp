/*
 * Compares the label with the formatted balance every frame and sets it only on a difference, so a
 * released hold catches up by itself.
 */
#include "game/lobby/UpdateCoin.h"

#include "game/foundation/Utils.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

void UpdateCoin::start() { text = gameObject()->getComponent<engine::Text>(); }

void UpdateCoin::lateUpdate() {
  if (!text || UIManager::holdOnUpdateCoin) return;
  const std::string shown = Utils::GetCurrencyNumberString(static_cast<int64_t>(PlayerDataManager::Instance()->coin));
  if (text->text() != shown) text->setText(shown);
}

}  // namespace game
