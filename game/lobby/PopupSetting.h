#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/Popup.h"
#include "game/lobby/OptionMenuType.h"

namespace game {

// The settings popup: music and effect switches (on means the sound is off), the device id and the
// version, and leaving the level or the application.
class PopupSetting : public Popup {
 public:
  const char* typeName() const override { return "PopupSetting"; }

  engine::GameObject* buttonHome = nullptr;
  engine::GameObject* buttonQuit = nullptr;
  engine::Text* DebugBuildVersion = nullptr;
  engine::GameObject* ObjGroupOption = nullptr;
  engine::Toggle* ToggleSoundBGMButton = nullptr;
  engine::Toggle* ToggleSoundEffectButton = nullptr;
  engine::Text* deviceID = nullptr;
  engine::Text* title = nullptr;
  // The last text the copy button formed.
  std::string copiedText;

  void SetPopup(OptionMenuType type);
  void OnToggleSoundBGMButton(bool changed);
  void OnToggleSoundEffectButton(bool changed);
  void OnPressButtonFacebook();
  void OnPressTitle();
  void OnPressGameQuit();
  void OnPressHelpShiftFAQ();
  void OnPressCopyToClipboard();
  void OnPressGPGSRanking() {}
  void OnPressGPGSAchievement() {}
  void OnPressGPGSLoginOrLogout() {}

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void ShowSoundState();
};

}  // namespace game
