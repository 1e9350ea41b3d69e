/*
 * Drives the settings popup. SetPopup fills the labels and picks the home or quit button from the
 * menu type, while each enable reloads the two sound switches from the player data and shows the
 * native advertisement that disabling hides again. The switches are inverted: a toggle that is on
 * means the sound is off, so the value is negated on every read from and write to the player data.
 * The toggle handlers store and save the new state at once, so there is no confirm step on
 * closing.
 */
#include "game/lobby/PopupSetting.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/FacebookManager.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/IRVManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/GameMain.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"

namespace game {

void PopupSetting::start() {
  if (!DontDestroy) StartPopupTween();
}

void PopupSetting::onEnable() {
  Popup::onEnable();
  ShowSoundState();
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->ShowNativeAd();
}

void PopupSetting::onDisable() {
  if (OrvanAdManager* ads = OrvanAdManager::instance.get()) ads->HideNativeAd();
}

void PopupSetting::ShowSoundState() {
  auto* player = PlayerDataManager::Instance();
  // Set without notifying, so that showing the saved state does not count as a press; a change
  // event here would play the click and save again.
  if (ToggleSoundBGMButton) ToggleSoundBGMButton->setIsOnWithoutNotify(!player->IsOnSoundBGM);
  if (ToggleSoundEffectButton) ToggleSoundEffectButton->setIsOnWithoutNotify(!player->IsOnSoundEffect);
}

void PopupSetting::SetPopup(OptionMenuType type) {
  if (deviceID) deviceID->setText(PlayerDataManager::GetDeviceID());
  if (DebugBuildVersion) {
    if (auto* line = DebugBuildVersion->gameObject()->parent()) line->setActive(true);
    DebugBuildVersion->setText(LocalizeUtil::GetText("Version") + GlobalSetting::ConfigData.AppVersion);
  }
  const bool lobby = type == OptionMenuType::Lobby;
  if (buttonHome) buttonHome->setActive(lobby);
  if (buttonQuit) buttonQuit->setActive(!lobby);
  if (ObjGroupOption) ObjGroupOption->transform().setLocalPosition(engine::Vec3::zero());
  if (title) title->setText(LocalizeUtil::GetText("Setting"));
}

// With the toggle on, changed is true and IsOnSoundBGM becomes false.
void PopupSetting::OnToggleSoundBGMButton(bool changed) {
  SoundSFX::Play(SFXIndex::ButtonClick);
  auto* player = PlayerDataManager::Instance();
  player->IsOnSoundBGM = !changed;
  player->SaveOptionSound();
}

void PopupSetting::OnToggleSoundEffectButton(bool changed) {
  auto* player = PlayerDataManager::Instance();
  player->IsOnSoundEffect = !changed;
  SoundSFX::IsEffectOff = changed;
  // The sounds are stopped before the click below is requested; the other way round, stopAll could
  // cut the click off. The click is also asked for after IsEffectOff has its new value.
  if (changed)
    if (auto* audio = engine::AudioManager::currentOrNull()) audio->stopAll();
  player->SaveOptionSound();
  SoundSFX::Play(SFXIndex::ButtonClick);
}

void PopupSetting::OnPressButtonFacebook() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  auto* facebook = FacebookManager::Instance();
  // Logging out skips the network check and closes the popup. Only a login needs a connection, and
  // when offline the connection-lost popup opens instead.
  if (facebook->IsLogin) {
    facebook->CallFBLogout();
    OnEventClose();
    return;
  }
  if (IRVManager::CurrentNetStatus() == IRVManager::NetStatus::Offline) {
    PopupManager::Instance()->Open(PopupType::PopupConnectionLost);
    return;
  }
  facebook->CallFBLogin(static_cast<int>(AppEventManager::FacebookLoginFromWhere::Option_Popup));
}

void PopupSetting::OnPressTitle() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  engine::Application::quit();
}

void PopupSetting::OnPressGameQuit() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  auto* scenes = SceneControlManager::InstanceOrNull();
  GameMain* level = GameMain::main.get();
  // The click sounds in any case, but the quit popup opens only in the game scene, with a level
  // present whose isFirstBoardSetting is false.
  if (scenes && scenes->CurrentSceneType == SceneType::Game && level && !level->isFirstBoardSetting)
    UIManager::OpenLevelQuit();
}

void PopupSetting::OnPressHelpShiftFAQ() {
  const std::string& url = ServerDataTable::Instance()->faqCsUrl;
  if (!url.empty()) engine::Application::openURL(url);
}

void PopupSetting::OnPressCopyToClipboard() { copiedText = "DeviceID : " + PlayerDataManager::GetDeviceID(); }

}  // namespace game
