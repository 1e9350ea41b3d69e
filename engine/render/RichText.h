#pragma once
// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> and <size=N>, nested, each
// closed by </color> or </size>. A tag without its partner, a malformed tag, or any other tag is
// left in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextSpan {
  std::string text;
  Color color;
  float size = 14;
  bool operator==(const TextSpan&) const = default;
};

class RichText {
 public:
  // Spans in order; neighbours with the same style are merged. Without markup: one span.
  static std::vector<TextSpan> parse(std::string_view text, const Color& color, float size, bool markup = true);
  // The text without the tags that parse() would apply.
  static std::string strip(std::string_view text);
};

}  // namespace engine
