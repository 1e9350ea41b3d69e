#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A reusable character buffer: texts are built in place, and the text made from it is kept until the buffer
// changes.
class StringFast {
 public:
  explicit StringFast(size_t capacity = 32);

  StringFast& Clear();
  StringFast& Append(std::string_view text);
  StringFast& Append(long long value);
  StringFast& Append(int value) { return Append(static_cast<long long>(value)); }
  StringFast& Append(char c);
  StringFast& Set(std::string_view text);
  template <class... V>
  StringFast& Set(const V&... values) {
    Clear();
    (Append(values), ...);
    return *this;
  }
  bool IsEmpty() const;
  // Whether the value differs from the one given last time (and remembers it).
  bool IsModified(const std::string& value);
  bool IsModified(long long value);
  StringFast& Replace(std::string_view oldText, std::string_view newText);
  const std::string& ToString();
  size_t capacity() const { return m_charsCapacity; }

 private:
  void Reserve(size_t extra);

  std::vector<char> m_buffer;
  size_t m_bufferPos = 0;
  size_t m_charsCapacity = 0;
  std::string m_stringGenerated;
  bool m_isStringGenerated = false;
  std::optional<std::string> m_valueControl;
  std::optional<long long> m_valueControlInt;
};

}  // namespace game
