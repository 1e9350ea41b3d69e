/*
 * Picks one field out of a URL-encoded form body by walking its pairs from the left and decoding
 * names as it goes.
 */
#include "server/FormBody.h"

#include <cctype>

namespace cash {

namespace {
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool FormBody::isForm(std::string_view contentType) {
  constexpr std::string_view kForm = "application/x-www-form-urlencoded";
  if (contentType.size() < kForm.size()) return false;
  for (size_t i = 0; i < kForm.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(contentType[i])) != kForm[i]) return false;
  }
  // The character after the prefix must end the type name, so a charset parameter is accepted but
  // a longer type name is not.
  return contentType.size() == kForm.size() || contentType[kForm.size()] == ';' || contentType[kForm.size()] == ' ';
}

std::optional<std::string> FormBody::decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%') {
      // Both hex digits must be present: "%41" gives 4 * 16 + 1 = 65, while a trailing "%4" fails
      // the whole text.
      if (i + 2 >= text.size()) return std::nullopt;
      int hi = hexValue(text[i + 1]);
      int lo = hexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::optional<std::string> FormBody::field(std::string_view body, std::string_view name) {
  while (!body.empty()) {
    auto amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    auto eq = pair.find('=');
    auto key = decode(pair.substr(0, eq));
    // A name that does not decode is skipped, but a bad value in the first matching field ends the
    // search with none. A name without '=' gives an empty string.
    if (key && *key == name) return decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
  }
  return std::nullopt;
}

}  // namespace cash
