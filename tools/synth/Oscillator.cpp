/*
 * Produces one waveform sample per call from a phase that runs from 0 to 1, with noise drawn from
 * a seeded generator.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {

// Zero is replaced because xorshift would stay at zero for good.
Oscillator::Oscillator(Wave wave, std::uint32_t seed, double duty) : wave_(wave), duty_(duty), state_(seed ? seed : 1) {}

double Oscillator::noise() {
  // xorshift32: fixed, portable, and fast.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Maps the 32-bit state onto -1..1.
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Oscillator::next(double frequency, int sampleRate) {
  // The phase is read before it advances, so the first sample belongs to phase 0.
  double p = phase_;
  double step = frequency / sampleRate;
  phase_ += step;
  bool wrapped = phase_ >= 1.0;
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * p);
    case Wave::Square:
      return p < duty_ ? 1.0 : -1.0;
    case Wave::Triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
      return 2 * p - 1;
    case Wave::Noise:
      // Sample-and-hold at the frequency: high frequencies hiss, low ones rumble.
      if (wrapped || frequency * 2 >= sampleRate) {
        held_ = noise();
      }
      return held_;
  }
  return 0;
}

}  // namespace synth
