/*
 * Wraps a server reply so that handlers can read it without exceptions for bad text or missing
 * keys. The member readers pass the stored JSON to the static ones, which also serve list entries;
 * FirstMissing runs the same readers to check a reply before use. Redact builds a masked copy for
 * logs and leaves the stored reply as it was.
 */
#include "game/cash/services/CashReply.h"

#include <limits>

#include "protocol/ValueReader.h"

namespace game {

using protocol::ValueReader;

namespace {
// List returns a reference, so its empty answer needs an object that outlives the call.
const CashReply::Json& emptyList() {
  static const CashReply::Json list = CashReply::Json::array();
  return list;
}

// Matched exactly, case included; a new identity or session field must be added here to be masked.
bool secretKey(const std::string& key) {
  return key == "sid" || key == "unionId" || key == "openId" || key == "nickname" || key == "password";
}
}  // namespace

// Parsing is told not to throw. Text that is not JSON ends up as null, so IsObject is false and
// Has finds nothing, while raw still holds the text.
CashReply::CashReply(const std::string& text, std::optional<std::string> sentSid)
    : json_(Json::parse(text, nullptr, false)), raw_(text), sentSid_(std::move(sentSid)) {
  if (json_.is_discarded()) json_ = Json();
}

// The raw text stays empty and there is no sent session id.
CashReply::CashReply(Json object) : json_(std::move(object)) {}

bool CashReply::IsSuccess() const { return Text("result").value_or("") == "success"; }
bool CashReply::IsError() const { return Text("result").value_or("") == "error"; }

// True for a key whose value is null or of the wrong type too; FirstMissing is the check that the
// value reads.
bool CashReply::Has(std::string_view key) const { return json_.is_object() && json_.contains(key); }

std::optional<int> CashReply::IntOf(const Json& object, std::string_view key) {
  auto v = ValueReader::readInt(object, key);
  // A number outside int reads as missing instead of wrapping: 3000000000 gives none here, though
  // Long can still return it.
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}
std::optional<double> CashReply::DoubleOf(const Json& object, std::string_view key) {
  return ValueReader::readDouble(object, key);
}
std::optional<bool> CashReply::BoolOf(const Json& object, std::string_view key) {
  return ValueReader::readBool(object, key);
}
std::optional<std::string> CashReply::TextOf(const Json& object, std::string_view key) {
  return ValueReader::readText(object, key);
}

std::optional<int> CashReply::Int(std::string_view key) const { return IntOf(json_, key); }
std::optional<long long> CashReply::Long(std::string_view key) const {
  auto v = ValueReader::readInt(json_, key);
  return v ? std::optional<long long>(*v) : std::nullopt;
}
std::optional<double> CashReply::Double(std::string_view key) const { return DoubleOf(json_, key); }
std::optional<bool> CashReply::Bool(std::string_view key) const { return BoolOf(json_, key); }
std::optional<std::string> CashReply::Text(std::string_view key) const { return TextOf(json_, key); }

// A found list belongs to this reply, so the reference must not be used after the reply is gone.
const CashReply::Json& CashReply::List(std::string_view key) const {
  if (!json_.is_object()) return emptyList();
  auto it = json_.find(key);
  return it != json_.end() && it->is_array() ? *it : emptyList();
}

bool CashReply::Reads(const Json& object, const Need& need) {
  switch (need.kind) {
    case Kind::Int:
      return IntOf(object, need.key).has_value();
    case Kind::Double:
      return DoubleOf(object, need.key).has_value();
    case Kind::Bool:
      return BoolOf(object, need.key).has_value();
    case Kind::Text:
      return TextOf(object, need.key).has_value();
    case Kind::JsonBool:
      return ValueReader::readJsonBool(object, need.key).has_value();
    case Kind::List: {
      if (!object.is_object()) return false;
      auto it = object.find(need.key);
      return it != object.end() && it->is_array();
    }
  }
  return false;
}

// Keys are tried in the order given, so the caller's order decides which one is reported when
// several are missing.
std::string CashReply::FirstMissing(std::initializer_list<Need> needs) const {
  for (const auto& n : needs)
    if (!Reads(json_, n)) return std::string(n.key);
  return "";
}

CashReply::Json CashReply::Redact(const Json& value) {
  if (value.is_object()) {
    Json out = Json::object();
    // A secret key's value is masked whole, even when it is an object or a list; other values are
    // searched at every depth. Null stays visible, so a log still shows that the field came
    // without a value.
    for (auto it = value.begin(); it != value.end(); ++it)
      out[it.key()] = secretKey(it.key()) && !it->is_null() ? Json("***") : Redact(*it);
    return out;
  }
  if (value.is_array()) {
    Json out = Json::array();
    for (const auto& v : value) out.push_back(Redact(v));
    return out;
  }
  return value;
}

std::string CashReply::Redacted() const {
  // Invalid UTF-8 is replaced in the output; with the default handler dump would throw on it.
  return Redact(json_).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
