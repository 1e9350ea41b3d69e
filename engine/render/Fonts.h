#pragma once
// The one font of the game: WenQuanYi Micro Hei (Latin and Chinese), found on the system
// (Debian package fonts-wqy-microhei). When it is missing, text draws nothing and a clear error
// naming the package is logged once.
#include <filesystem>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
 public:
  static constexpr const char* kPackage = "fonts-wqy-microhei";

  static bool available();
  // The font file in use (empty when none was found).
  static const std::filesystem::path& path();
  // Use another file (tests; an empty path looks on the system again). Drops open fonts.
  static void setPath(const std::filesystem::path& file);
  // The font at a pixel size, optionally drawn as an outline of that many pixels; nullptr when unavailable.
  static TTF_Font* get(int pixelSize, int outlinePixels = 0);
  static void clear();
};

}  // namespace engine
