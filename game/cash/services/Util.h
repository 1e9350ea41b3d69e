#pragma once
#include <string>

namespace engine {
class Image;
class Button;
}  // namespace engine

namespace game {

// Picture and grey-out helpers of the cash screens, and the money text of a score. The engine's images have a
// grey look of their own, which stands for the grey material.
class Util {
 public:
  // Puts the named picture on the image; a missing one is logged and leaves the image as it is.
  static void RestImg(engine::Image* image, const std::string& path);
  static void SetUIGray(engine::Image* image);
  static void Recovery(engine::Image* image);
  static void SetButtonGray(engine::Button* button, bool flag);
  static std::string SetRmbFormat(int score);
};

}  // namespace game
