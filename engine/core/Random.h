#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

// The one random source of the engine; all game code draws from it so a seed repeats a run.
class Random {
 public:
  static void seed(uint32_t s);
  static uint32_t currentSeed();
  // Uniform int in [min, max); min when max <= min.
  static int range(int min, int max);
  // Uniform float in [min, max].
  static float range(float min, float max);
  // Uniform float in [0, 1].
  static float value();
  static uint32_t next();

  template <class T>
  static void shuffle(std::vector<T>& items) {
    for (size_t n = items.size(); n > 1; --n) {
      size_t k = static_cast<size_t>(range(0, static_cast<int>(n)));
      std::swap(items[k], items[n - 1]);
    }
  }

 private:
  static std::mt19937& engine();
};

}  // namespace engine
