#pragma once
#include <cstdint>

namespace synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A phase-accumulating oscillator; noise comes from its own seeded generator so clips repeat
// exactly from run to run.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, std::uint32_t seed = 1, double duty = 0.5);
  // The next sample (-1..1) at the given frequency.
  double next(double frequency, int sampleRate);

 private:
  double noise();

  Wave wave_;
  double phase_ = 0;
  double duty_;
  std::uint32_t state_;
  double held_ = 0;
};

}  // namespace synth
