#pragma once
#include "engine/ui/Text.h"
#include "game/foundation/SceneClass.h"

namespace game {

// Root object of the lobby scene. For now the lobby is a shell: a title and one button that opens
// a common popup.
class SceneLobby : public SceneClass {
 public:
  const char* typeName() const override { return "SceneLobby"; }
  engine::Text* TextTitle = nullptr;
  engine::Text* TextShellButton = nullptr;

  void OnPressShellPopup();

 protected:
  void start() override;
  // The lobby keeps the bottom banner while it is shown.
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
