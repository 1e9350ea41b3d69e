/*
 * Holds the settings as one JSON object in memory, reached through root(). Load fills it from the
 * file, or generates values and writes them out when there is no file to read. Get and Set work on
 * the memory copy alone, so a value given to Set is not written to disk and the next Load replaces
 * it.
 */
#include "game/bridges/DeploymentSettings.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/kits/JsonPath.h"
#include "engine/store/AtomicFile.h"

namespace game {

namespace {

std::string randomText(std::random_device& rd, size_t length, std::string_view alphabet) {
  // Both bounds are inclusive, hence the minus one. The alphabet must not be empty, or the upper
  // bound would wrap round to a huge index.
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::string s;
  for (size_t i = 0; i < length; ++i) s += alphabet[pick(rd)];
  return s;
}

constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::string_view kAlnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

nlohmann::json& DeploymentSettings::root() {
  // Built on first use, so Get before any Load finds an empty object and returns "".
  static nlohmann::json j = nlohmann::json::object();
  return j;
}

// Each call draws new values, so the ids stay the same between runs only because Load saves them.
nlohmann::json DeploymentSettings::StandInValues() {
  std::random_device rd;
  auto hex = [&](size_t n) { return randomText(rd, n, kHex); };
  return {
      {"attribution", {{"devKey", randomText(rd, 22, kAlnum)}}},
      {"anyThink",
       {{"appId", "a" + hex(13)},
        {"appKey", hex(32)},
        {"splashKey", "b" + hex(13)},
        {"rewardKey", "b" + hex(13)},
        {"interstitialKey", "b" + hex(13)},
        {"bannerKey", "b" + hex(13)},
        {"nativeKey", "b" + hex(13)}}},
      {"wechat",
       {{"appId", "wx" + hex(16)},
        {"secret", hex(32)},
        {"oauthHost", "https://oauth.sweetmatch.invalid"},
        {"publicPage", "https://mp.sweetmatch.invalid/mp/profile_ext?action=home&__biz=" + randomText(rd, 16, kAlnum) +
                           "#wechat_redirect"}}},
      {"tapResearch", {{"apiToken", hex(32)}, {"placementId", hex(32)}}},
      {"crashReport", {{"host", ""}, {"appId", ""}, {"apiKey", ""}}},
      {"facebook", {{"graphHost", "https://graph.sweetmatch.invalid"}}},
  };
}

void DeploymentSettings::Load(const std::filesystem::path& dataDir) {
  const auto file = dataDir / kFileName;
  auto text = engine::AtomicFile::read(file);
  if (!text) {
    root() = StandInValues();
    // Mode 0600 lets only the file's owner read or write it. If the write fails, the values
    // already in root() still serve this run.
    if (!engine::AtomicFile::write(file, root().dump(2) + "\n", 0600))
      engine::Log::warning("cannot write " + file.string() + "; the stand-in ids last for this run only");
    return;
  }
  // With exceptions turned off, bad text yields a discarded value, which is_object() turns down
  // just as it does an array or a number.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    // Kept for the operator to mend: it holds the deployment's own keys.
    engine::Log::error(file.string() + " is not a JSON object; the outside services stay unconfigured");
    // Clears what an earlier Load or Set may have left, so old values do not stay in force.
    root() = nlohmann::json::object();
    return;
  }
  root() = std::move(j);
}

std::string DeploymentSettings::Get(std::string_view path) {
  const auto* v = engine::JsonPath::find(root(), path);
  // A missing path, a number and a nested object all give "": "wechat" alone is an object, while
  // "wechat/appId" is text.
  return v && v->is_string() ? v->get<std::string>() : "";
}

void DeploymentSettings::Set(std::string_view path, const std::string& value) { engine::JsonPath::set(root(), path, value); }

void DeploymentSettings::Clear() { root() = nlohmann::json::object(); }

}  // namespace game
