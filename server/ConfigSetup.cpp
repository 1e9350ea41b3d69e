/*
 * Prepares the two settings files in order: the server's file is made if absent and then loaded,
 * and the game's file is written from or compared with what was loaded. The password and address
 * therefore come from the server's file even when it already existed.
 */
#include "server/ConfigSetup.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "server/DefaultConfig.h"
#include "server/PasswordGenerator.h"
#include "server/SecretFile.h"
#include "server/ServerConfig.h"

namespace cash {

namespace {

// Parsing does not throw here: an unreadable or malformed file yields a discarded value, which is
// not an object.
nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::json::parse(ss.str(), nullptr, false);
}

// The text under key, or none when it is missing or not a text (a hand-edited file may hold anything).
std::optional<std::string> textOf(const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::string serverListUrlOf(const ServerConfig& c) {
  // Same host as the handed-out prefix: the scheme and authority of urlPrefix.
  auto scheme = c.urlPrefix.find("://");
  // The search starts behind "://", whose slashes would otherwise end the host too early: with
  // "http" it is found at 4 and the search starts at 7. Without a later slash the whole prefix is
  // kept.
  auto slash = c.urlPrefix.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return c.urlPrefix.substr(0, slash) + "/usercenter/getserverlist.php";
}

}  // namespace

std::filesystem::path ConfigSetup::defaultDataDir() {
  // A variable that is set but empty counts as unset. With no HOME either, the path starts at the
  // current folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "sweetmatch";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "sweetmatch";
}

ConfigSetup::Result ConfigSetup::ensure(const std::filesystem::path& dataDir, int port) {
  Result r;
  r.serverConfig = dataDir / kServerFile;
  if (!std::filesystem::exists(r.serverConfig)) {
    auto doc = DefaultConfig::make(PasswordGenerator::make(), port);
    SecretFile::write(r.serverConfig, doc.dump(2) + "\n");
    r.createdServer = true;
  }
  const ServerConfig config = ServerConfig::load(r.serverConfig);
  const std::string listUrl = serverListUrlOf(config);
  const auto gameFile = dataDir / kGameFile;
  if (!std::filesystem::exists(gameFile)) {
    nlohmann::ordered_json game{{"password", config.password}, {"serverListUrl", listUrl}};
    SecretFile::write(gameFile, game.dump(2) + "\n");
    r.createdGame = true;
  } else {
    auto game = readJson(gameFile);
    // The object check comes first because textOf() needs one. A missing text is an empty
    // optional, which equals no string and so counts as a difference.
    r.gameDiffers = !game.is_object() || textOf(game, "password") != config.password ||
                    textOf(game, "serverListUrl") != listUrl;
  }
  return r;
}

}  // namespace cash
