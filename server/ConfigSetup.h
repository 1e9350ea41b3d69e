#pragma once
#include <filesystem>
#include <string>

namespace cash {

// First-run set-up of a data folder: the server's configuration with a fresh request password, and the
// game's settings file carrying the same password and the server-list address. Existing files are kept.
class ConfigSetup {
 public:
  static constexpr const char* kServerFile = "cash-server.json";
  static constexpr const char* kGameFile = "cash.json";

  struct Result {
    std::filesystem::path serverConfig;
    bool createdServer = false;
    bool createdGame = false;
    bool gameDiffers = false;  // the game's file holds another password or address than the server's
  };

  static Result ensure(const std::filesystem::path& dataDir, int port);
  // $XDG_DATA_HOME/sweetmatch, else ~/.local/share/sweetmatch: the game's own data folder.
  static std::filesystem::path defaultDataDir();
};

}  // namespace cash
