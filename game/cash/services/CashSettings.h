#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The cash client's settings, kept beside the player's data in "cash.json": the request password it
// shares with the cash server, the server-list address, and the extra hosts an update page may be opened
// from. Nothing of it is built into the code.
struct CashSettings {
  static constexpr const char* kFileName = "cash.json";

  std::string password;
  std::string serverListUrl;
  std::vector<std::string> updateHosts;

  // The settings of a data folder; none (with the reason logged, never a value) when the file is missing or
  // unusable.
  static std::optional<CashSettings> Load(const std::filesystem::path& dataDir);
  // The same from the file's text; error says what is wrong.
  static std::optional<CashSettings> Parse(const std::string& text, std::string& error);
};

}  // namespace game
