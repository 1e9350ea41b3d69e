#pragma once
#include <functional>
#include <map>
#include <string_view>

#include "tools/synth/AudioBuffer.h"
#include "tools/synth/Tone.h"

namespace synth {

// Makes the tone for a note of a given pitch and length in seconds.
using Instrument = std::function<Tone(double freq, double seconds)>;
// Plays one hit of a drum at a time.
using Hit = std::function<void(AudioBuffer& out, double atSeconds)>;

// Plays short melodies written as text, one token per step:
//   "C5" a note, "F#4" or "Bb3" with accidentals, "C4+E4+G4" a chord, "-" a rest,
//   ":N" after any of them makes it N steps long; "|" marks bars and is skipped.
class Sequencer {
 public:
  Sequencer(double bpm, double stepBeats);

  double stepSeconds() const { return stepSeconds_; }
  // Plays the melody from `atSeconds`; returns where it ends. Throws std::invalid_argument on
  // a token it cannot read.
  double play(AudioBuffer& out, double atSeconds, std::string_view melody, const Instrument& instrument) const;
  // One character a step, each naming a hit in `kit`; '-' is a rest.
  double rhythm(AudioBuffer& out, double atSeconds, std::string_view pattern, const std::map<char, Hit>& kit) const;
  double length(std::string_view melody) const;

  // "A4" is 440 Hz; throws std::invalid_argument for anything that is not a note.
  static double frequency(std::string_view note);

 private:
  double stepSeconds_;
};

}  // namespace synth
