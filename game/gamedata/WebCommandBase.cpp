/*
 * Numbers commands, stores replies and converts text to UTF-16 bytes. The reply setters store the
 * data and then call the virtual UnPack, where a subclass can decode it. GetBytes walks the text
 * with NextCodePoint and writes each code unit through PutUnit.
 */
#include "game/gamedata/WebCommandBase.h"

namespace game {

namespace {
// One code point from UTF-8; a broken sequence reads as U+FFFD and moves on by one byte.
char32_t NextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // The lead byte tells how many bytes follow: 0 to 3, or -1 for a byte that cannot start a
  // sequence.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following
  // bytes. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char c = byte(i + static_cast<size_t>(k));
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  i += static_cast<size_t>(extra) + 1;
  // Rejects overlong forms, values above the Unicode range and lone surrogates. The index is
  // already past the whole sequence, so C0 80 yields a single U+FFFD.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

void PutUnit(std::vector<uint8_t>& out, char32_t unit) {
  out.push_back(static_cast<uint8_t>(unit & 0xFF));
  out.push_back(static_cast<uint8_t>((unit >> 8) & 0xFF));
}
}  // namespace

void WebCommandBase::MakeKey() {
  std::lock_guard<std::mutex> lock(GenKeyLock);
  ++GenKey;
  // Copied while the lock is held, so two threads cannot end up with the same number.
  CommandKey = GenKey;
}

void WebCommandBase::SetResponseStringData(const std::string& text) {
  // Stored before UnPack, which receives just the flag and not the text.
  ResponseStringData = text;
  UnPack(IsRetComressed);
}

void WebCommandBase::SetResponseByteData(const std::string& bytes) {
  ResponseByteData = bytes;
  UnPack(IsRetComressed);
}

std::vector<uint8_t> WebCommandBase::GetBytes(const std::string& text) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp < 0x10000) {
      PutUnit(out, cp);
    } else {
      // Code points above 0xFFFF become a surrogate pair. U+1F600 leaves 0xF600, which splits into
      // D83D and DE00 and is written as 3D D8 00 DE.
      PutUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
      PutUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace game
