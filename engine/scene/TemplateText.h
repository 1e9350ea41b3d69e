#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Reads the plain values written in template files: "true", "12", "0.5", "0.5,1", "#FF8800".
class TemplateText {
 public:
  static std::optional<bool> toBool(std::string_view text);
  static std::optional<int64_t> toInt(std::string_view text);
  static std::optional<double> toDouble(std::string_view text);
  // "x,y"
  static std::optional<Vec2> toVec2(std::string_view text);
  // "x,y,z" or "x,y" (z = 0)
  static std::optional<Vec3> toVec3(std::string_view text);
  // "#RRGGBB", "#RRGGBBAA", a colour name, or "r,g,b[,a]" in 0..1
  static std::optional<Color> toColor(std::string_view text);
  // "a,b,c,..."
  static std::optional<std::vector<float>> toFloats(std::string_view text);
  static std::string_view trim(std::string_view text);
};

}  // namespace engine
