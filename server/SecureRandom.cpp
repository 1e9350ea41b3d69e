#include "server/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace cash {

std::uint64_t SecureRandom::below(std::uint64_t n) {
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  for (;;) {
    std::uint64_t r = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&r), sizeof r) != 1) {
      throw std::runtime_error("no secure random bytes");
    }
    if (r < limit) return r % n;
  }
}

int SecureRandom::weighted(const std::vector<std::int64_t>& weights) {
  std::uint64_t total = 0;
  for (auto w : weights) total += static_cast<std::uint64_t>(w > 0 ? w : 0);
  if (total == 0) return -1;
  std::uint64_t pick = below(total);
  for (size_t i = 0; i < weights.size(); ++i) {
    const auto w = static_cast<std::uint64_t>(weights[i] > 0 ? weights[i] : 0);
    if (pick < w) return static_cast<int>(i);
    pick -= w;
  }
  return -1;
}

std::string SecureRandom::text(std::string_view alphabet, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) out.push_back(alphabet[below(alphabet.size())]);
  return out;
}

}  // namespace cash
