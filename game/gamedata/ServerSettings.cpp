/*
 * Builds a ServerSettings from a JSON settings text, taking over just the entries that have the
 * expected type. Nothing is cached here, so each Load call parses the text again.
 */
#include "game/gamedata/ServerSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace game {

namespace {
// Checking the type first keeps get from throwing, so a number or null under the key reads as
// empty.
std::string Text(const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

ServerSettings ServerSettings::Load() {
  ServerSettings s;
  if (auto text = engine::Resources::tryLoadText("Config/ServerSettings")) {
    // With exceptions turned off, malformed JSON yields a discarded value that is not an object,
    // so it ends in the logged branch below. A missing text is not logged.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_object()) {
      s.GameServerURL = Text(doc, "GameServerURL");
      s.FaqCsUrl = Text(doc, "FaqCsUrl");
      s.ServerProtocolKey = Text(doc, "ServerProtocolKey");
      // Positions are kept: an entry that is not a string leaves its own slot empty, and entries
      // beyond the array size are ignored.
      if (auto it = doc.find("ContentServerURLs"); it != doc.end() && it->is_array())
        for (size_t i = 0; i < s.ContentServerURLs.size() && i < it->size(); ++i)
          if ((*it)[i].is_string()) s.ContentServerURLs[i] = (*it)[i].get<std::string>();
    } else {
      engine::Log::once("ServerSettings.bad", engine::LogLevel::Error,
                        "Config/ServerSettings is not a JSON object; server addresses stay empty");
    }
  }
  return s;
}

}  // namespace game
