#pragma once
#include <string>

namespace game::AssetBundles {

enum class RuntimePlatform { OSX, Windows, IPhonePlayer, Android, WebGL, Other };

// Names of the bundle folders on the content server.
class Utility {
 public:
  static constexpr const char* VersionSuffix = "_V_5_5";

  // The platform this program is built for.
  static RuntimePlatform CurrentPlatform();
  // "OSX", "Windows", "iOS", "Android", "WebGL" or "" for any other platform, then the version suffix.
  static std::string GetPlatformName(RuntimePlatform platform);
  static std::string GetPlatformName() { return GetPlatformName(CurrentPlatform()); }
};

}  // namespace game::AssetBundles
