/*
 * Fills the banner's texts and store addresses at awake, opens the current market's address on a
 * press, and tells BannerManager about closing so that its count drops.
 */
#include "game/lobby/BannerUpdateNotification.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/lobby/BannerManager.h"
#include "game/lobby/StoreSettings.h"

namespace game {

void BannerUpdateNotification::awake() {
  const StoreSettings settings = StoreSettings::Load();
  // An address set in the template wins; the store settings fill only an empty one.
  if (strAndroidURL.empty()) strAndroidURL = settings.AndroidStoreURL;
  if (strIOSUrl.empty()) strIOSUrl = settings.IOSStoreURL;
  if (TextMessage) TextMessage->setText(LocalizeUtil::GetText("UpdateBannerText"));
  if (TextButton) TextButton->setText(LocalizeUtil::GetText("UpdateBannerButton"));
}

void BannerUpdateNotification::PressGoToMarketButton() {
  // AppStore returns inside this branch even with an empty address, so it cannot fall through to
  // the Android one.
  if (GlobalSetting::storeMarket == StoreMarket::AppStore) {
    if (!strIOSUrl.empty()) engine::Application::openURL(strIOSUrl);
    return;
  }
  if (GlobalSetting::storeMarket == StoreMarket::GooglePlay && !strAndroidURL.empty())
    engine::Application::openURL(strAndroidURL);
}

void BannerUpdateNotification::CloseBanner() {
  if (auto* banners = BannerManager::InstanceOrNull()) banners->Close();
}

}  // namespace game
