/*
 * Reads the cash client's settings from a JSON file, with Load doing the file work and logging and
 * Parse the checks. Any required value that is missing yields no settings at all, never a
 * half-filled set.
 */
#include "game/cash/services/CashSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace game {

// The checks stop at the first problem. Each error is the tail of a sentence that Load starts with
// the file's path, and names the key but not its value, as it goes to the log.
std::optional<CashSettings> CashSettings::Parse(const std::string& text, std::string& error) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "is not a JSON object";
    return std::nullopt;
  }
  CashSettings s;
  auto password = json.find("password");
  // The type test must come before get_ref, which throws on a value that is not a string.
  if (password == json.end() || !password->is_string() || password->get_ref<const std::string&>().empty()) {
    error = "has no request password";
    return std::nullopt;
  }
  s.password = password->get<std::string>();
  auto url = json.find("serverListUrl");
  if (url == json.end() || !url->is_string() || url->get_ref<const std::string&>().empty()) {
    error = "has no serverListUrl";
    return std::nullopt;
  }
  s.serverListUrl = url->get<std::string>();
  // The list may be absent, which leaves no extra hosts. Entries that are not texts or are empty
  // are skipped: ["a.example", "", 5] keeps one host.
  if (auto hosts = json.find("updateHosts"); hosts != json.end()) {
    if (!hosts->is_array()) {
      error = "has an updateHosts that is not a list";
      return std::nullopt;
    }
    for (const auto& h : *hosts)
      if (h.is_string() && !h.get_ref<const std::string&>().empty()) s.updateHosts.push_back(h.get<std::string>());
  }
  return s;
}

std::optional<CashSettings> CashSettings::Load(const std::filesystem::path& dataDir) {
  const auto path = dataDir / kFileName;
  std::ifstream in(path, std::ios::binary);
  // A file that is not there is logged as plain information; one that is there but unusable gets a
  // warning below.
  if (!in) {
    engine::Log::info("cash client: no " + std::string(kFileName) + " in the data folder, so the cash layer stays closed");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto settings = Parse(text.str(), error);
  if (!settings) engine::Log::warning("cash client: " + path.string() + " " + error + "; the cash layer stays closed");
  return settings;
}

}  // namespace game
