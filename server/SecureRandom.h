#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cash {

// Draws from the system's cryptographic random source: session ids, invite codes, prizes and winners.
class SecureRandom {
 public:
  // Uniform in [0, n); n > 0.
  static std::uint64_t below(std::uint64_t n);
  // An index into weights, each chosen with a chance proportional to its weight; -1 when all are 0.
  static int weighted(const std::vector<std::int64_t>& weights);
  // length characters drawn from alphabet.
  static std::string text(std::string_view alphabet, int length);
};

}  // namespace cash
