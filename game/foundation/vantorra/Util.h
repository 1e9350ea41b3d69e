/*
 * Forwards random ranges to the engine and joins file names to the persistent data folder or the
 * first resource root; the paths are only built, not checked for existence.
 */
#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

namespace game::vantorra {

// Random ranges and the game's file locations.
class Util {
 public:
  static int RandomRange(int min, int max) { return engine::Random::range(min, max); }
  static float RandomRange(float min, float max) { return engine::Random::range(min, max); }
  static std::filesystem::path GetFilePath(const std::string& fileName) {
    return engine::Application::persistentDataPath() / fileName;
  }
  static std::filesystem::path GetFileStreamingAssetsPath(const std::string& fileName) {
    // Later roots are not searched; with no roots, the path is relative to "assets".
    const auto& roots = engine::Resources::roots();
    return (roots.empty() ? std::filesystem::path("assets") : roots.front()) / fileName;
  }
};

}  // namespace game::vantorra
