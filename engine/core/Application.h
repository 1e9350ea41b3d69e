#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Facts about the running program and the few things it asks of the system.
class Application {
 public:
  static const std::filesystem::path& persistentDataPath();
  static void setPersistentDataPath(std::filesystem::path p);
  static const std::string& version();
  static const std::string& identifier();
  static void setInfo(std::string identifier, std::string version);
  static bool isHeadless();
  static void setHeadless(bool headless);

  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static void quit();

  // Opens a web page in the user's browser: http and https only, handed over as an argument, never to a shell.
  static bool openURL(const std::string& url);
  static bool isWebUrl(const std::string& url);
  // Tests replace the launcher to see what would be run.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  static void setLauncher(Launcher launcher);
};

}  // namespace engine
