#include "server/PasswordGenerator.h"

#include "server/SecureRandom.h"

namespace cash {

std::string PasswordGenerator::make() {
  // Random letters rather than dictionary words: the form is the same, and 14 letters carry about
  // 66 bits where any word list of a sensible size gives a small fraction of that.
  constexpr int kLetters = 14;
  const int split = 4 + static_cast<int>(SecureRandom::below(7));  // the first word has 4 to 10 letters
  std::string out;
  for (int i = 0; i < kLetters; ++i) {
    if (i == split) out.push_back('_');
    out.push_back(static_cast<char>('a' + SecureRandom::below(26)));
  }
  return out;
}

}  // namespace cash
