#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// One cash request on the wire: a JSON object (common fields first) written as ASCII JSON, enciphered
// under the shared request password and posted as the single form field "data".
class Envelope {
 public:
  using Fields = nlohmann::ordered_json;
  static constexpr std::string_view kFormField = "data";

  enum class OpenError { None, BadHex, NotJson, NotObject };
  struct Opened {
    nlohmann::json fields;  // an object when error is None
    OpenError error = OpenError::None;
    bool ok() const { return error == OpenError::None; }
  };

  // "appId", "deviceId", "sid" in that order; an absent sid is written as null.
  static Fields common(std::string_view appId, std::string_view deviceId, const std::optional<std::string>& sid);
  // The hex text of the enciphered JSON; none for an empty password.
  static std::optional<std::string> seal(const Fields& fields, std::string_view password);
  // The x-www-form-urlencoded body; hex needs no escaping.
  static std::string formBody(std::string_view hex);
  // Deciphers and parses; anything but a JSON object is an error.
  static Opened open(std::string_view hex, std::string_view password);
};

}  // namespace protocol
