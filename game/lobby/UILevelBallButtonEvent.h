#pragma once
#include "engine/ui/Text.h"
#include "engine/core/GameObject.h"

namespace game {

// One level ball of the world map. Its object name is its level number; its children "TextLevel",
// "Current", "Disabled" and "RedPacket" mark the number, the current level, a locked level and a
// level red packet.
class UILevelBallButtonEvent : public engine::Component {
 public:
  const char* typeName() const override { return "UILevelBallButtonEvent"; }

  int level = 0;
  engine::Text* textLevel = nullptr;

  // Plays the ball's level unless it is locked.
  void OnPressLevelBallButton();
  // Opens the claim of the ball's level red packet when it can be claimed.
  void OnPressRedpacket();
  // Starts a level from the lobby: the level model, the last played mark, the game scene.
  static void StartLevel(int gid);

 protected:
  void start() override;
};

}  // namespace game
