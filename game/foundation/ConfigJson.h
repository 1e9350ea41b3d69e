#pragma once
#include <string>

namespace game {

// The application version record read from the configuration text.
struct ConfigJson {
  std::string AppContentVersion = "1.0.0";
  std::string AppVersion = "1.0.0";
  int AppVersionCode = 0;
  int AppVersionNumber = 100000;

  // Fills the derived fields from AppVersion; a missing, non-numeric, negative or oversized part reads as 0.
  void DeriveFromVersion();
};

}  // namespace game
