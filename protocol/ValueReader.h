#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// Lenient readers of request and reply values: numbers may come as JSON numbers or numeric text, booleans
// as JSON booleans or "true"/"false" text in any letter case. Each answers none for a missing or unreadable value.
class ValueReader {
 public:
  using Json = nlohmann::json;

  static std::optional<std::int64_t> toInt(const Json& value);
  static std::optional<double> toDouble(const Json& value);
  static std::optional<bool> toBool(const Json& value);
  // Texts as they are; numbers and booleans in their JSON form; none for null, objects and lists.
  static std::optional<std::string> toText(const Json& value);

  static std::optional<std::int64_t> readInt(const Json& object, std::string_view key);
  static std::optional<double> readDouble(const Json& object, std::string_view key);
  static std::optional<bool> readBool(const Json& object, std::string_view key);
  static std::optional<std::string> readText(const Json& object, std::string_view key);
  // Only a real JSON boolean ("isBan" and "isAuth" are read this way).
  static std::optional<bool> readJsonBool(const Json& object, std::string_view key);

 private:
  static const Json* member(const Json& object, std::string_view key);
};

}  // namespace protocol
