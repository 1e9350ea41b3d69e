#pragma once
// A second, textbook RC4 with its own hex writer, so vectors are not computed by the code under test.
#include <string>

namespace plain_rc4 {

inline std::string hex(const std::string& text, const std::string& key) {
  unsigned char s[256];
  for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + static_cast<unsigned char>(key[static_cast<size_t>(i) % key.size()])) % 256;
    unsigned char t = s[i];
    s[i] = s[j];
    s[j] = t;
  }
  std::string out;
  const char* digits = "0123456789ABCDEF";
  int i = 0, j = 0;
  for (char c : text) {
    i = (i + 1) % 256;
    j = (j + s[i]) % 256;
    unsigned char t = s[i];
    s[i] = s[j];
    s[j] = t;
    unsigned char k = s[(s[i] + s[j]) % 256];
    unsigned char b = static_cast<unsigned char>(c) ^ k;
    out += digits[b / 16];
    out += digits[b % 16];
  }
  return out;
}

}  // namespace plain_rc4
