/*
 * Reads the app version from the config text into ConfigData; text that is missing or not a JSON
 * object leaves ConfigData untouched.
 */
#include "game/foundation/GlobalSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace game {

void GlobalSetting::LoadConfigData() {
  auto text = engine::Resources::tryLoadText("config.json.android");
  if (!text) {
    engine::Log::warning("config.json.android is missing; keeping version " + ConfigData.AppVersion);
    return;
  }
  ConfigJson config;
  // With exceptions turned off by the false argument, broken text yields a discarded value, which
  // is_object() rejects.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    engine::Log::error("config.json.android is not a JSON object; keeping version " + ConfigData.AppVersion);
    return;
  }
  if (auto it = doc.find("AppVersion"); it != doc.end() && it->is_string()) config.AppVersion = it->get<std::string>();
  config.DeriveFromVersion();
  ConfigData = config;
}

}  // namespace game
