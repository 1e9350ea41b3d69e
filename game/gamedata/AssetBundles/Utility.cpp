/*
 * Picks the build platform at compile time and maps a platform to its folder name on the content
 * server. BundleManager uses that name both as the folder and as the manifest's file name, so
 * changing a string moves both.
 */
#include "game/gamedata/AssetBundles/Utility.h"

namespace game::AssetBundles {

RuntimePlatform Utility::CurrentPlatform() {
#if defined(__APPLE__)
  return RuntimePlatform::OSX;
#elif defined(_WIN32)
  return RuntimePlatform::Windows;
#else
  return RuntimePlatform::Other;
#endif
}

std::string Utility::GetPlatformName(RuntimePlatform platform) {
  const char* folder = "";
  switch (platform) {
    case RuntimePlatform::OSX:
      folder = "OSX";
      break;
    case RuntimePlatform::Windows:
      folder = "Windows";
      break;
    case RuntimePlatform::IPhonePlayer:
      folder = "iOS";
      break;
    case RuntimePlatform::Android:
      folder = "Android";
      break;
    case RuntimePlatform::WebGL:
      folder = "WebGL";
      break;
    // The folder stays empty here, so the result is the bare suffix "_V_5_5".
    case RuntimePlatform::Other:
      break;
  }
  return std::string(folder) + VersionSuffix;
}

}  // namespace game::AssetBundles
