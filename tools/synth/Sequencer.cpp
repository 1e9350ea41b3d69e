/*
 * Turns melody and drum text into sound placed on a grid of equal steps. tokens() splits the text
 * and parse() turns a token into frequencies and a step count, using frequency() for the notes.
 * play() hands these to the instrument and Synth, while rhythm() reads single characters and calls
 * the drum itself. Both return the grid time after the last step, so sections can be chained; a
 * sound may still ring past it.
 */
#include "tools/synth/Sequencer.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/synth/Synth.h"

namespace synth {

namespace {

// The pieces are views into the text, which must outlive them.
std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '|')) {
      ++i;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '|') {
      ++j;
    }
    if (j > i) {
      out.push_back(text.substr(i, j - i));
    }
    i = j;
  }
  return out;
}

struct Step {
  std::vector<double> freqs;
  int steps = 1;
};

Step parse(std::string_view token) {
  Step s;
  auto colon = token.find(':');
  std::string_view body = token.substr(0, colon);
  if (colon != std::string_view::npos) {
    std::string_view n = token.substr(colon + 1);
    auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), s.steps);
    // Checking ptr refuses trailing characters, so "C5:2x" is an error and not two steps.
    if (ec != std::errc() || ptr != n.data() + n.size() || s.steps < 1) {
      throw std::invalid_argument("bad step count in \"" + std::string(token) + "\"");
    }
  }
  if (body == "-") {
    return s;
  }
  std::size_t start = 0;
  // The <= lets a trailing '+' yield an empty note, which frequency() then refuses.
  while (start <= body.size()) {
    auto plus = body.find('+', start);
    std::string_view note = body.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    s.freqs.push_back(Sequencer::frequency(note));
    if (plus == std::string_view::npos) {
      break;
    }
    start = plus + 1;
  }
  return s;
}

}  // namespace

// At 600 bpm with half-beat steps, a step lasts 60 / 600 * 0.5 = 0.05 s.
Sequencer::Sequencer(double bpm, double stepBeats) : stepSeconds_(60.0 / bpm * stepBeats) {}

double Sequencer::frequency(std::string_view note) {
  static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  auto bad = [&] { return std::invalid_argument("not a note: \"" + std::string(note) + "\""); };
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
    throw bad();
  }
  int semitone = offsets[note[0] - 'A'];
  std::size_t i = 1;
  if (note[i] == '#') {
    ++semitone;
    ++i;
  } else if (note[i] == 'b') {
    --semitone;
    ++i;
  }
  int octave = 0;
  auto [ptr, ec] = std::from_chars(note.data() + i, note.data() + note.size(), octave);
  if (i >= note.size() || ec != std::errc() || ptr != note.data() + note.size() || octave < 0 || octave > 9) {
    throw bad();
  }
  // "A4" gives 12 * 5 + 9 = 69 and "Bb3" gives 12 * 4 + 11 - 1 = 58. "Cb4" comes to 59, the same
  // as "B3", so crossing an octave needs no special case.
  return Synth::midi(12 * (octave + 1) + semitone);
}

double Sequencer::play(AudioBuffer& out, double atSeconds, std::string_view melody, const Instrument& instrument) const {
  double t = atSeconds;
  for (std::string_view token : tokens(melody)) {
    // Tokens are read while playing, so notes before a bad token are already in the buffer when it
    // throws.
    Step s = parse(token);
    double seconds = s.steps * stepSeconds_;
    for (double f : s.freqs) {
      Synth::play(out, t, instrument(f, seconds));
    }
    t += seconds;
  }
  return t;
}

double Sequencer::rhythm(AudioBuffer& out, double atSeconds, std::string_view pattern, const std::map<char, Hit>& kit) const {
  double t = atSeconds;
  for (char c : pattern) {
    // Spaces and bars take no time, unlike '-', which uses up a step.
    if (c == ' ' || c == '|') {
      continue;
    }
    if (c != '-') {
      auto it = kit.find(c);
      if (it == kit.end()) {
        throw std::invalid_argument(std::string("no drum for '") + c + "'");
      }
      it->second(out, t);
    }
    t += stepSeconds_;
  }
  return t;
}

double Sequencer::length(std::string_view melody) const {
  int steps = 0;
  for (std::string_view token : tokens(melody)) {
    steps += parse(token).steps;
  }
  return steps * stepSeconds_;
}

}  // namespace synth
