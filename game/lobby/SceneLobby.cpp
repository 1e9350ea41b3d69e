#include "game/lobby/SceneLobby.h"

#include "engine/core/Log.h"

#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"

namespace game {

void SceneLobby::start() {
  if (TextTitle) TextTitle->setText(LocalizeUtil::GetText("lobby_shell_title"));
  if (TextShellButton) TextShellButton->setText(LocalizeUtil::GetText("lobby_shell_button"));
}

void SceneLobby::onEnable() {
  SceneClass::onEnable();
  if (auto* ads = OrvanAdManager::instance.get()) ads->ShowBannerAd();
}

void SceneLobby::onDisable() {
  SceneClass::onDisable();
  engine::Log::debug("lobby hidden");
  if (auto* ads = OrvanAdManager::instance.get()) ads->HideBannerAd(true);
}

void SceneLobby::OnPressShellPopup() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonInfo,
                                            LocalizeUtil::GetText("lobby_shell_popup_title"),
                                            LocalizeUtil::GetText("lobby_shell_popup_message"));
}

}  // namespace game
