#pragma once
#include <string>

#include "game/foundation/MonoSingleton.h"

namespace game {

// The social-network manager. Only what the game-server records read is here so far.
class FacebookManager : public MonoSingleton<FacebookManager> {
 public:
  // Empty when the player is not logged in. Secret: never log it.
  static inline std::string fbAccessToken;
  // Whether the player is logged in to the social network.
  bool IsLogin = false;

  const char* typeName() const override { return "FacebookManager"; }
};

}  // namespace game
