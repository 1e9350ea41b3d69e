/*
 * Turns pieces of level text and JSON record fields into ints, strings and lists without throwing
 * on malformed text. The integer reading rests on TryParseInt, which ParseInt and the text branch
 * of JsonInt share, so the same spellings are accepted in both places. Index-based helpers test
 * the length first, so callers may ask for positions past the end of a short piece. The methods
 * keep no state between calls.
 */
#include "game/gamedata/LevelText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {

bool LevelText::TryParseInt(std::string_view text, int& out) {
  out = 0;
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand. Without the
  // second test "+-5" would read as -5.
  if (b < e && text[b] == '+') {
    ++b;
    if (b < e && text[b] == '-') return false;
  }
  if (b == e) return false;
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, value);
  // Both tests are needed: ec catches no digits and overflow, ptr catches trailing text such as
  // "12a". out still holds 0 then.
  if (ec != std::errc() || ptr != text.data() + e) return false;
  out = value;
  return true;
}

int LevelText::ParseInt(std::string_view text) {
  int v = 0;
  TryParseInt(text, v);
  return v;
}

bool LevelText::IsDigit(std::string_view text, size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; }

int LevelText::Digit(std::string_view text, size_t i) { return IsDigit(text, i) ? text[i] - '0' : 0; }

std::vector<std::string> LevelText::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // i runs one past the last character so the end closes the final piece; "a," gives "a" and "".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      pieces.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

std::string LevelText::Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += separator;
    out += pieces[i];
  }
  return out;
}

std::string_view LevelText::From(std::string_view text, size_t i) { return i < text.size() ? text.substr(i) : std::string_view(); }

bool LevelText::StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool LevelText::IsNothing(std::string_view text) { return text.empty() || text == "NULL"; }

int LevelText::JsonInt(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end()) return 0;
  if (it->is_number_integer()) {
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(v);
  }
  if (it->is_number_float()) {
    double d = it->get<double>();
    // Range and finiteness are tested before the cast, since converting an unrepresentable double
    // to int is undefined. In range, the fraction is cut: 2.9 gives 2.
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(d);
  }
  if (it->is_string()) return ParseInt(it->get_ref<const std::string&>());
  return 0;
}

std::string LevelText::JsonText(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

bool LevelText::ParseRecordArray(const std::string& text, const std::string& key, std::vector<nlohmann::json>& out,
                                 std::string& error) {
  // The last argument turns exceptions off; bad text comes back as a discarded value instead.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  // The wrapped form is a reply object {"key": [...]}; its key need not come right after the brace.
  const bool wrapped = doc.is_object();
  const nlohmann::json* array = &doc;
  if (wrapped) {
    auto it = doc.find(key);
    if (it == doc.end()) {
      error = "no \"" + key + "\" array";
      return false;
    }
    array = &*it;
  }
  if (!array->is_array()) {
    error = wrapped ? "\"" + key + "\" is not an array" : "not a JSON array";
    return false;
  }
  // Records are gathered aside, so a bad one halfway through leaves out untouched.
  std::vector<nlohmann::json> records;
  for (const auto& record : *array) {
    if (!record.is_object()) {
      error = "a record is not a JSON object";
      return false;
    }
    records.push_back(record);
  }
  out.insert(out.end(), records.begin(), records.end());
  return true;
}

}  // namespace game
