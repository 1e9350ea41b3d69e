#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// The deployment's ids and keys of the outside services (attribution key, advertisement unit ids,
// the chat app's id and secret, the survey wall's tokens, the crash service's address and keys):
// "deployment.json" in the data folder (mode 0600), never in the code or the log. A first run writes
// fresh stand-in values for the desktop kits there, and no crash-report address, so that reporter
// stays off until a deployment names one.
class DeploymentSettings {
 public:
  static constexpr const char* kFileName = "deployment.json";

  // Reads the file in the data folder, writing the stand-in values first when it is missing.
  static void Load(const std::filesystem::path& dataDir);
  // The text at a "/"-separated path ("wechat/appId"); "" when absent.
  static std::string Get(std::string_view path);
  // Tests set values directly.
  static void Set(std::string_view path, const std::string& value);
  static void Clear();

  // What a first run writes: random stand-in ids of the right forms.
  static nlohmann::json StandInValues();

 private:
  static nlohmann::json& root();
};

}  // namespace game
