/*
 * Fills a product row's localized captions once at start, then writes the advertisement counter
 * from RechargeManager, skipping widgets that are null. RefreshView reads both numbers anew, so it
 * must be called again after a count changes.
 */
#include "game/lobby/ShopCoinCell.h"

#include "game/foundation/LocalizeUtil.h"
#include "game/lobby/RechargeManager.h"

namespace game {

void ShopCoinCell::start() {
  if (btnTitle) btnTitle->setActive(false);
  if (btnTitleAndroid) btnTitleAndroid->setActive(true);
  if (watchAd) watchAd->setText(LocalizeUtil::GetText("WatchAd"));
  if (textPopular) textPopular->setText(LocalizeUtil::GetText("TextPopular"));
  if (textBest) textBest->setText(LocalizeUtil::GetText("TextBest"));
  if (textMore) textMore->setText(LocalizeUtil::GetText("TextMore"));
  RefreshView();
}

void ShopCoinCell::RefreshView() {
  if (!adCount) return;
  adCount->setText("(" + std::to_string(RechargeManager::GetAlreadyWatchCount(productType)) + "/" +
                   std::to_string(RechargeManager::GetNeedWatchCount(productType)) + ")");
}

}  // namespace game
