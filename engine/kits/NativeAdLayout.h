#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Where a native advertisement's parts go, in screen pixels (y down from the top, as the phone kits
// count); the parts' places are inside the panel. Colours are the kits' colour texts: "#RRGGBB" or
// "#AARRGGBB".
struct NativeAdLayout {
  struct Element {
    std::string part;  // what it shows: "panel", "logo", "icon", "cta", "description", "image", "title"
    int x = 0, y = 0, width = 0, height = 0;
    std::string background = "#ffffff";
    std::string textColor = "#000000";
    int textSize = 17;
  };
  Element panel;
  std::vector<Element> parts;

  // The kits' colour text as a colour; white for a text that does not read.
  static Color color(const std::string& text);
};

}  // namespace engine
