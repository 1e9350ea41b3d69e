#include "server/PasswordGenerator.h"

#include <openssl/rand.h>

#include <cstdint>
#include <stdexcept>

namespace cash {

namespace {

std::uint32_t randomBelow(std::uint32_t n) {
  // Rejection keeps every choice equally likely.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % n;
  for (;;) {
    std::uint32_t r = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&r), sizeof r) != 1) {
      throw std::runtime_error("no secure random bytes for the request password");
    }
    if (r < limit) return r % n;
  }
}

}  // namespace

std::string PasswordGenerator::make() {
  // Random letters rather than dictionary words: the form is the same, and 14 letters carry about
  // 66 bits where any word list of a sensible size gives a small fraction of that.
  constexpr int kLetters = 14;
  const int split = 4 + static_cast<int>(randomBelow(7));  // the first word has 4 to 10 letters
  std::string out;
  for (int i = 0; i < kLetters; ++i) {
    if (i == split) out.push_back('_');
    out.push_back(static_cast<char>('a' + randomBelow(26)));
  }
  return out;
}

}  // namespace cash
