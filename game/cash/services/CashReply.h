#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One reply of the cash server as a handler sees it: the JSON object (when the text is one), read
// leniently, and what the request was sent with.
class CashReply {
 public:
  using Json = nlohmann::json;

  CashReply(const std::string& text, std::optional<std::string> sentSid);
  // A reply object built in code (tests, replies handed on).
  explicit CashReply(Json object);

  bool IsObject() const { return json_.is_object(); }
  bool HasResult() const { return Has("result"); }
  bool IsSuccess() const;
  bool IsError() const;
  const Json& json() const { return json_; }
  // The text as it came (for analytics of a failed reply; never logged).
  const std::string& raw() const { return raw_; }
  // The session id the request went out with (none before the login).
  const std::optional<std::string>& sentSid() const { return sentSid_; }

  bool Has(std::string_view key) const;
  std::optional<int> Int(std::string_view key) const;
  std::optional<long long> Long(std::string_view key) const;
  std::optional<double> Double(std::string_view key) const;
  std::optional<bool> Bool(std::string_view key) const;
  std::optional<std::string> Text(std::string_view key) const;
  // A list member, or an empty list.
  const Json& List(std::string_view key) const;

  // The first of these keys that is missing or does not read as its kind; "" when all are there.
  enum class Kind { Int, Double, Bool, Text, List, JsonBool };
  struct Need {
    std::string_view key;
    Kind kind;
  };
  std::string FirstMissing(std::initializer_list<Need> needs) const;

  // The reply for a log line: the player's identity and session fields are masked.
  std::string Redacted() const;
  static Json Redact(const Json& value);

  // Readers over any object (list entries).
  static std::optional<int> IntOf(const Json& object, std::string_view key);
  static std::optional<double> DoubleOf(const Json& object, std::string_view key);
  static std::optional<bool> BoolOf(const Json& object, std::string_view key);
  static std::optional<std::string> TextOf(const Json& object, std::string_view key);
  static bool Reads(const Json& object, const Need& need);

 private:
  Json json_;
  std::string raw_;
  std::optional<std::string> sentSid_;
};

}  // namespace game
