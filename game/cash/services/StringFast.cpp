/*
 * Builds text in a growing character buffer and makes a std::string from it only on request.
 * Appending or clearing marks the cached string stale, and ToString rebuilds it once. The
 * IsModified checks keep their own remembered values, apart from the buffer.
 */
#include "game/cash/services/StringFast.h"

#include <algorithm>
#include <cstring>

namespace game {

StringFast::StringFast(size_t capacity) : m_buffer(capacity), m_charsCapacity(capacity) {}

void StringFast::Reserve(size_t extra) {
  if (m_bufferPos + extra <= m_charsCapacity) return;
  // At least doubles: with 32 reserved and 30 used, 5 more gives 64, while 100 more gives 132.
  m_charsCapacity = std::max(m_charsCapacity * 2, m_charsCapacity + extra);
  m_buffer.resize(m_charsCapacity);
}

StringFast& StringFast::Clear() {
  // Capacity and the values remembered by IsModified survive.
  m_bufferPos = 0;
  m_isStringGenerated = false;
  return *this;
}

StringFast& StringFast::Append(std::string_view text) {
  Reserve(text.size());
  std::memcpy(m_buffer.data() + m_bufferPos, text.data(), text.size());
  m_bufferPos += text.size();
  m_isStringGenerated = false;
  return *this;
}

StringFast& StringFast::Append(char c) {
  Reserve(1);
  m_buffer[m_bufferPos++] = c;
  m_isStringGenerated = false;
  return *this;
}

StringFast& StringFast::Append(long long value) {
  // Digits written backwards into a small scratch, without making a text for the number.
  char digits[24];
  int n = 0;
  const bool negative = value < 0;
  // Negating as unsigned also handles the smallest long long, whose positive value would overflow.
  unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  // Runs at least once, so zero writes "0".
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  Reserve(static_cast<size_t>(n) + (negative ? 1 : 0));
  if (negative) m_buffer[m_bufferPos++] = '-';
  while (n > 0) m_buffer[m_bufferPos++] = digits[--n];
  m_isStringGenerated = false;
  return *this;
}

StringFast& StringFast::Set(std::string_view text) {
  Clear();
  Append(text);
  m_stringGenerated = std::string(text);
  m_isStringGenerated = true;
  return *this;
}

bool StringFast::IsEmpty() const { return m_isStringGenerated ? m_stringGenerated.empty() : m_bufferPos == 0; }

bool StringFast::IsModified(const std::string& value) {
  // The first call reports a change because nothing is remembered yet.
  const bool changed = !m_valueControl || *m_valueControl != value;
  m_valueControl = value;
  return changed;
}

bool StringFast::IsModified(long long value) {
  const bool changed = !m_valueControlInt || *m_valueControlInt != value;
  m_valueControlInt = value;
  return changed;
}

StringFast& StringFast::Replace(std::string_view oldText, std::string_view newText) {
  if (oldText.empty()) return *this;
  std::string current(m_buffer.data(), m_bufferPos);
  std::string out;
  size_t pos = 0;
  // Searching resumes after each match, so inserted text is not replaced again: "aaa" with "aa" to
  // "b" gives "ba".
  for (size_t hit; (hit = current.find(oldText, pos)) != std::string::npos; pos = hit + oldText.size())
    out.append(current, pos, hit - pos).append(newText);
  out.append(current, pos, std::string::npos);
  Clear();
  return Append(out);
}

const std::string& StringFast::ToString() {
  if (!m_isStringGenerated) {
    m_stringGenerated.assign(m_buffer.data(), m_bufferPos);
    m_isStringGenerated = true;
  }
  // The reference is to the cache, so later changes to the buffer can alter the text behind it.
  return m_stringGenerated;
}

}  // namespace game
