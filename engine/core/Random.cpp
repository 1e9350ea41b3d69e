#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

namespace {
uint32_t gSeed = 5489u;
}

std::mt19937& Random::engine() {
  static std::mt19937 e(gSeed);
  return e;
}

void Random::seed(uint32_t s) {
  gSeed = s;
  engine().seed(s);
}

uint32_t Random::currentSeed() { return gSeed; }

uint32_t Random::next() { return static_cast<uint32_t>(engine()()); }

int Random::range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Multiply-shift keeps the draw uniform enough and identical on every platform.
  uint64_t r = (static_cast<uint64_t>(next()) * span) >> 32;
  return static_cast<int>(min + static_cast<int64_t>(r));
}

float Random::value() { return static_cast<float>(next() / 4294967295.0); }

float Random::range(float min, float max) {
  float v = min + (max - min) * value();
  // Rounding can carry a draw at the top of [0, 1] just past max.
  return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

}  // namespace engine
