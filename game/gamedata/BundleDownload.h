#pragma once
#include <memory>
#include <string>

namespace game {

// One fetch of a bundle file: over HTTP(S) through the engine's client, or from a local folder
// (a plain path or a file:// address). Routines wait on isDone.
class BundleDownload {
 public:
  static constexpr double TimeoutSeconds = 60;

  bool isDone = false;
  float progress = 0;
  std::string error;  // empty when the bytes arrived
  std::string bytes;

  static std::shared_ptr<BundleDownload> Get(const std::string& url);
};

}  // namespace game
