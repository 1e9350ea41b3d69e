#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "game/lobby/Banner.h"

namespace game {

// The update banner: its button opens the application's store page.
class BannerUpdateNotification : public Banner {
 public:
  const char* typeName() const override { return "BannerUpdateNotification"; }

  std::string strAndroidURL;
  std::string strIOSUrl;
  bool isSendedAppEvent = false;
  std::string storeVersion;
  engine::Text* TextMessage = nullptr;
  engine::Text* TextButton = nullptr;

  void PressGoToMarketButton();
  void CloseBanner() override;

 protected:
  void awake() override;
};

}  // namespace game
