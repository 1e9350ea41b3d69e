#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Where a native advertisement's parts go, in screen pixels (y down from the top, as the phone kits
// count); the parts' places are inside the panel. Colours are the kits' colour texts: "#RRGGBB" or
// "#AARRGGBB". Text sizes are the kits' scaled pixels, drawn `density` pixels each.
struct NativeAdLayout {
  // The phone the kits' pixel tables are drawn for: 1080 pixels wide, three pixels per scaled pixel.
  static constexpr int kPhoneWidth = 1080;
  static constexpr float kPhoneDensity = 3.0f;

  struct Element {
    std::string part;  // what it shows: "panel", "logo", "icon", "cta", "description", "image", "title"
    int x = 0, y = 0, width = 0, height = 0;
    std::string background = "#ffffff";
    std::string textColor = "#000000";
    int textSize = 17;
  };
  Element panel;
  std::vector<Element> parts;
  float density = kPhoneDensity;

  // The layout on a screen `factor` times the size: every edge and the density scaled, so the parts
  // still meet where they met.
  NativeAdLayout scaled(float factor) const;

  // The kits' colour text as a colour; white for a text that does not read.
  static Color color(const std::string& text);
};

}  // namespace engine
