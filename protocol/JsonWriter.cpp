#include "protocol/JsonWriter.h"

#include <cstdint>
#include <cstdio>

namespace protocol {

namespace {

void appendEscape(std::string& out, std::uint32_t unit) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(unit));
  out += buf;
}

void appendCodePoint(std::string& out, std::uint32_t cp) {
  if (cp >= 32 && cp <= 126) {
    if (cp == '"' || cp == '\\') out.push_back('\\');
    out.push_back(static_cast<char>(cp));
  } else if (cp <= 0xFFFF) {
    appendEscape(out, cp);
  } else {
    cp -= 0x10000;
    appendEscape(out, 0xD800 + (cp >> 10));
    appendEscape(out, 0xDC00 + (cp & 0x3FF));
  }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is not a valid sequence.
size_t decode(std::string_view text, size_t i, std::uint32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  size_t len;
  std::uint32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

template <typename Json>
void writeValue(std::string& out, const Json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::object: {
      out.push_back('{');
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out.push_back(',');
        first = false;
        out += JsonWriter::quote(it.key());
        out.push_back(':');
        writeValue(out, it.value());
      }
      out.push_back('}');
      break;
    }
    case nlohmann::json::value_t::array: {
      out.push_back('[');
      bool first = true;
      for (const auto& item : v) {
        if (!first) out.push_back(',');
        first = false;
        writeValue(out, item);
      }
      out.push_back(']');
      break;
    }
    case nlohmann::json::value_t::string:
      out += JsonWriter::quote(v.template get_ref<const std::string&>());
      break;
    default:
      // Numbers, booleans and null hold no text, so the library's own form is already ASCII.
      out += v.dump();
      break;
  }
}

}  // namespace

std::string JsonWriter::quote(std::string_view utf8) {
  std::string out = "\"";
  out.reserve(utf8.size() + 2);
  for (size_t i = 0; i < utf8.size();) {
    std::uint32_t cp = 0;
    size_t len = decode(utf8, i, cp);
    if (len == 0) {
      appendEscape(out, 0xFFFD);
      ++i;
      continue;
    }
    appendCodePoint(out, cp);
    i += len;
  }
  out.push_back('"');
  return out;
}

std::string JsonWriter::write(const nlohmann::ordered_json& value) {
  std::string out;
  writeValue(out, value);
  return out;
}

std::string JsonWriter::write(const nlohmann::json& value) {
  std::string out;
  writeValue(out, value);
  return out;
}

}  // namespace protocol
