#pragma once
#include <initializer_list>

#include "tools/synth/AudioBuffer.h"
#include "tools/synth/Tone.h"

namespace synth {

// Renders tones into buffers.
class Synth {
 public:
  static void play(AudioBuffer& out, double atSeconds, const Tone& tone);
  // The same tone on several pitches at once.
  static void chord(AudioBuffer& out, double atSeconds, Tone tone, std::initializer_list<double> freqs);
  // Frequency of a MIDI note number (69 is A4, 440 Hz).
  static double midi(double note);
  // A frequency moved by semitones.
  static double shift(double freq, double semitones);
};

}  // namespace synth
