#include "protocol/ValueReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace protocol {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T out{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> ValueReader::toInt(const Json& value) {
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return std::nullopt;
    return static_cast<std::int64_t>(d);
  }
  if (value.is_string()) return parseWhole<std::int64_t>(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<double> ValueReader::toDouble(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    auto d = parseWhole<double>(value.get_ref<const std::string&>());
    if (d && std::isfinite(*d)) return d;
  }
  return std::nullopt;
}

std::optional<bool> ValueReader::toBool(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) {
    std::string_view text = trim(value.get_ref<const std::string&>());
    if (equalsNoCase(text, "true")) return true;
    if (equalsNoCase(text, "false")) return false;
  }
  return std::nullopt;
}

std::optional<std::string> ValueReader::toText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}

const ValueReader::Json* ValueReader::member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::optional<std::int64_t> ValueReader::readInt(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  return v ? toInt(*v) : std::nullopt;
}

std::optional<double> ValueReader::readDouble(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  return v ? toDouble(*v) : std::nullopt;
}

std::optional<bool> ValueReader::readBool(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  return v ? toBool(*v) : std::nullopt;
}

std::optional<std::string> ValueReader::readText(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  return v ? toText(*v) : std::nullopt;
}

std::optional<bool> ValueReader::readJsonBool(const Json& object, std::string_view key) {
  const Json* v = member(object, key);
  if (!v || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

}  // namespace protocol
