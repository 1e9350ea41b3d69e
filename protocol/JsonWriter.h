#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace protocol {

// Writes JSON as pure ASCII: every character outside 32..126 becomes a \u escape with four lower-case
// hexadecimal digits (a surrogate pair beyond U+FFFF). Object members keep their order.
class JsonWriter {
 public:
  static std::string write(const nlohmann::ordered_json& value);
  static std::string write(const nlohmann::json& value);
  // The quoted, escaped form of a UTF-8 text; a byte that is not valid UTF-8 is written as U+FFFD.
  static std::string quote(std::string_view utf8);
};

}  // namespace protocol
