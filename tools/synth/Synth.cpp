/*
 * Renders a Tone by running an oscillator through a filter and an envelope, then adding the result
 * to the buffer at its start time. play() works sample by sample, recomputing pitch and level as
 * it goes, and chord() repeats it for several frequencies. Existing sound is kept, so tones can be
 * layered in one buffer.
 */
#include "tools/synth/Synth.h"

#include <cmath>
#include <numbers>

namespace synth {

void Synth::play(AudioBuffer& out, double atSeconds, const Tone& tone) {
  const int sr = out.sampleRate();
  const double length = tone.length();
  const auto start = static_cast<std::size_t>(std::lround(std::max(0.0, atSeconds) * sr));
  const auto count = static_cast<std::size_t>(std::ceil(length * sr));
  out.ensureFrames(start + count);
  Oscillator osc(tone.wave, tone.seed, tone.duty);
  Oscillator second(tone.wave, tone.seed * 2654435761u + 7, tone.duty);
  Filter filter(tone.filter, tone.cutoff, tone.q, sr);
  const double detuneRatio = std::pow(2.0, tone.detune / 1200.0);
  // Sweeping the logarithm gives equal musical intervals in equal times: a glide from 900 to 2800
  // Hz passes 1587 Hz halfway, not 1850.
  const double sweep = tone.freqEnd > 0 ? std::log(tone.freqEnd / tone.freq) : 0;
  const double cutSweep = tone.cutoffEnd > 0 ? std::log(tone.cutoffEnd / tone.cutoff) : 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / sr;
    double level = tone.env.level(t, tone.held);
    double x = t / length;
    double f = tone.freq * std::exp(sweep * x);
    if (tone.vibratoDepth > 0) {
      f *= std::pow(2.0, tone.vibratoDepth / 12.0 * std::sin(2 * std::numbers::pi * tone.vibratoRate * t));
    }
    double v = osc.next(f, sr);
    if (tone.detune != 0) {
      // Two voices in step would reach 2; the factor 0.6 holds their sum to 1.2.
      v = (v + second.next(f * detuneRatio, sr)) * 0.6;
    }
    // Coefficients follow a cutoff glide in small steps; per sample would be wasted work.
    if (cutSweep != 0 && i % 32 == 0) {
      filter.setCutoff(tone.cutoff * std::exp(cutSweep * x));
    }
    v = filter.process(v);
    out.add(start + i, v * level * tone.gain, tone.pan);
  }
}

void Synth::chord(AudioBuffer& out, double atSeconds, Tone tone, std::initializer_list<double> freqs) {
  for (double f : freqs) {
    tone.freq = f;
    play(out, atSeconds, tone);
    // tone is a copy, so the caller's seed is unchanged. A new seed per pitch keeps noise tones
    // from being identical.
    ++tone.seed;
  }
}

double Synth::midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

double Synth::shift(double freq, double semitones) { return freq * std::pow(2.0, semitones / 12.0); }

}  // namespace synth
