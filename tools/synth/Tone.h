#pragma once
#include <cstdint>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"

namespace synth {

// One sounding note: an oscillator through an envelope and an optional filter.
struct Tone {
  Wave wave = Wave::Sine;
  double freq = 440;
  // When set, the pitch glides exponentially to this frequency over the whole sound.
  double freqEnd = 0;
  // Seconds before the release begins.
  double held = 0.2;
  Envelope env;
  double gain = 0.5;
  double pan = 0;
  double duty = 0.5;
  FilterType filter = FilterType::None;
  double cutoff = 2000;
  // When set, the cutoff glides to this value over the sound.
  double cutoffEnd = 0;
  double q = 0.707;
  double vibratoRate = 0;
  // Vibrato depth in semitones.
  double vibratoDepth = 0;
  // A second voice this many cents sharp, for a fuller sound (0 = none).
  double detune = 0;
  std::uint32_t seed = 1;

  double length() const { return env.length(held); }
};

}  // namespace synth
