/*
 * Builds the shared sounds by filling in Tone settings and handing them to Synth::play, often in
 * two or three layers. The event functions write into the caller's buffer at a time in seconds;
 * the instrument functions write nothing and return a closure that makes a Tone for a given pitch
 * and note length. Variation comes from hash01 with explicit seeds, so the same arguments choose
 * the same values on each run. Many functions reuse one Tone between plays, so a field that is not
 * reset carries over to the next layer.
 */
#include "tools/synth/clips/Kit.h"

#include <cmath>

#include "tools/synth/Synth.h"

namespace synth::kit {

// Mixes seed and index with unsigned arithmetic, which wraps by definition. The added 1 keeps seed
// 0 with index 0 from staying zero through the whole mix. Dividing by 2^32 keeps the result below
// 1, which callers rely on when they scale it to an index.
double hash01(std::uint32_t seed, std::uint32_t index) {
  std::uint32_t x = seed * 747796405u + index * 2891336453u + 1u;
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x / 4294967296.0;
}

// The partials get quieter and shorter as they rise: for 1000 Hz ringing 1 s, 2760 Hz releases
// over 0.45 s and 5400 Hz over 0.2 s.
void bell(AudioBuffer& out, double at, double freq, double ring, double gain, double pan) {
  Tone t;
  t.wave = Wave::Sine;
  t.freq = freq;
  t.held = 0.01;
  t.env = {0.002, 0.01, 1, ring};
  t.gain = gain;
  t.pan = pan;
  Synth::play(out, at, t);
  t.freq = freq * 2.76;
  t.env.release = ring * 0.45;
  t.gain = gain * 0.3;
  Synth::play(out, at, t);
  t.freq = freq * 5.4;
  t.env.release = ring * 0.2;
  t.gain = gain * 0.12;
  Synth::play(out, at, t);
}

// For 1000 Hz, a sine jumps from 600 to 1500 Hz, and 0.02 s later a softer triangle falls from
// 1500 to 1000 Hz.
void pop(AudioBuffer& out, double at, double freq, double gain) {
  Tone t;
  t.wave = Wave::Sine;
  t.freq = freq * 0.6;
  t.freqEnd = freq * 1.5;
  t.held = 0.03;
  t.env = {0.002, 0.02, 0.8, 0.06};
  t.gain = gain;
  Synth::play(out, at, t);
  t.wave = Wave::Triangle;
  t.freq = freq * 1.5;
  t.freqEnd = freq;
  t.gain = gain * 0.35;
  Synth::play(out, at + 0.02, t);
}

void tick(AudioBuffer& out, double at, double freq, double gain) {
  Tone t;
  t.wave = Wave::Square;
  t.freq = freq;
  t.freqEnd = freq * 0.7;
  t.held = 0.004;
  t.env = {0.0005, 0.003, 0.5, 0.02};
  t.gain = gain;
  t.filter = FilterType::LowPass;
  t.cutoff = freq * 3;
  Synth::play(out, at, t);
  // A shorter burst of high-passed noise at half the gain gives the tick its edge.
  Tone n;
  n.wave = Wave::Noise;
  n.freq = 40000;
  n.held = 0.002;
  n.env = {0.0005, 0.002, 0.4, 0.01};
  n.gain = gain * 0.5;
  n.filter = FilterType::HighPass;
  n.cutoff = 4000;
  Synth::play(out, at, n);
}

void whoosh(AudioBuffer& out, double at, double seconds, double fromHz, double toHz, double gain) {
  Tone t;
  t.wave = Wave::Noise;
  t.freq = 40000;
  // Held time and release add up to the requested length. The attack takes 35% of it, so the noise
  // swells before it fades.
  t.held = seconds * 0.45;
  t.env = {seconds * 0.35, 0.05, 0.8, seconds * 0.55};
  t.gain = gain;
  t.filter = FilterType::BandPass;
  t.cutoff = fromHz;
  t.cutoffEnd = toHz;
  t.q = 2.2;
  t.seed = 91;
  Synth::play(out, at, t);
}

void zap(AudioBuffer& out, double at, double seconds, double fromHz, double toHz, double gain) {
  Tone t;
  t.wave = Wave::Saw;
  t.freq = fromHz;
  t.freqEnd = toHz;
  t.held = seconds * 0.4;
  t.env = {0.003, seconds * 0.2, 0.7, seconds * 0.6};
  t.gain = gain;
  t.filter = FilterType::LowPass;
  t.cutoff = fromHz * 6;
  t.cutoffEnd = toHz * 2;
  t.q = 3;
  t.detune = 18;
  Synth::play(out, at, t);
  t.wave = Wave::Square;
  t.freq = fromHz * 2;
  t.freqEnd = toHz * 2;
  t.gain = gain * 0.35;
  // The same Tone now plays an octave higher; the detune is cleared, while envelope and filter
  // sweep carry over from the saw layer.
  t.detune = 0;
  Synth::play(out, at, t);
}

// A larger size starts lower and lasts longer: the sine falls to 38 Hz from 250 Hz at size 0.6,
// from 75 Hz at size 2. The size divides the start pitch, so it must be above zero; beyond about
// 3.9 the sweep would rise instead.
void boom(AudioBuffer& out, double at, double size, double gain) {
  Tone body;
  body.wave = Wave::Sine;
  body.freq = 150 / size;
  body.freqEnd = 38;
  body.held = 0.05 * size;
  body.env = {0.002, 0.08, 0.7, 0.35 * size};
  body.gain = gain;
  Synth::play(out, at, body);
  Tone dirt;
  dirt.wave = Wave::Noise;
  dirt.freq = 40000;
  dirt.held = 0.04 * size;
  dirt.env = {0.001, 0.12 * size, 0.3, 0.45 * size};
  dirt.gain = gain * 0.8;
  dirt.filter = FilterType::LowPass;
  dirt.cutoff = 3200;
  dirt.cutoffEnd = 220;
  dirt.q = 0.9;
  dirt.seed = 17;
  Synth::play(out, at, dirt);
  // The cast drops the fraction, so size 1.5 gives 15 crackles and a size under 0.1 gives none.
  crackle(out, at + 0.02, 0.25 * size, static_cast<int>(10 * size), gain * 0.25, 5);
}

// Each crackle draws three hash values, at i * 3 for its time, + 1 for loudness and + 2 for
// cutoff, so none is shared with its neighbours. A count of zero adds nothing.
void crackle(AudioBuffer& out, double at, double seconds, int count, double gain, std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    Tone t;
    t.wave = Wave::Noise;
    t.freq = 40000;
    t.held = 0.002;
    t.env = {0.0005, 0.003, 0.5, 0.012};
    t.gain = gain * (0.5 + 0.5 * hash01(seed, i * 3 + 1));
    t.filter = FilterType::HighPass;
    t.cutoff = 1800 + 5000 * hash01(seed, i * 3 + 2);
    t.seed = seed + i;
    Synth::play(out, at + seconds * hash01(seed, i * 3), t);
  }
}

void sparkle(AudioBuffer& out, double at, double seconds, int count, double gain, std::uint32_t seed) {
  static const double scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19};
  for (int i = 0; i < count; ++i) {
    // Picks from pentatonic steps, in semitones, so random pings still sound in tune together. A
    // hash of 0.5 gives index 4, nine semitones up.
    double step = scale[static_cast<int>(hash01(seed, i * 2) * 9) % 9];
    double pan = hash01(seed, i * 2 + 1) * 1.2 - 0.6;
    // Only pitch and pan are random; the starts are evenly spaced. Six pings over 0.4 s begin
    // about 0.067 s apart, the last at 0.33 s.
    bell(out, at + seconds * i / std::max(1, count), Synth::shift(Synth::midi(88), step), 0.25, gain, pan);
  }
}

void coin(AudioBuffer& out, double at, double gain, double pitch) {
  Tone t;
  t.wave = Wave::Square;
  t.duty = 0.25;
  t.freq = Synth::midi(83) * pitch;
  t.held = 0.06;
  t.env = {0.001, 0.02, 0.7, 0.02};
  t.gain = gain;
  t.filter = FilterType::LowPass;
  t.cutoff = 6000;
  Synth::play(out, at, t);
  // The second note is five semitones above the first and starts just after the first is let go;
  // the bell doubles it an octave higher.
  t.freq = Synth::midi(88) * pitch;
  t.held = 0.12;
  t.env.release = 0.25;
  Synth::play(out, at + 0.07, t);
  bell(out, at + 0.07, Synth::midi(100) * pitch, 0.3, gain * 0.4);
}

void crunch(AudioBuffer& out, double at, double seconds, double brightness, double gain, std::uint32_t seed) {
  // About 40 bursts per second, but at least three: 0.5 s gives 20, while 0.05 s would give only
  // two.
  int bursts = std::max(3, static_cast<int>(seconds * 40));
  for (int i = 0; i < bursts; ++i) {
    Tone t;
    t.wave = Wave::Noise;
    t.freq = 6000 + 20000 * hash01(seed, i);
    // The offsets 100 and 200 keep the three hash draws apart as long as there are no more than
    // 100 bursts, which holds up to 2.5 s.
    t.held = 0.004 + 0.01 * hash01(seed, i + 100);
    t.env = {0.0005, 0.01, 0.4, 0.03};
    t.gain = gain * (1.0 - 0.6 * i / bursts);
    t.filter = FilterType::BandPass;
    t.cutoff = (900 + 2500 * hash01(seed, i + 200)) * brightness;
    t.q = 1.5;
    t.seed = seed * 31 + i;
    // The power of 1.4 crowds the bursts towards the start: the one halfway through the count
    // begins at about 38% of the length.
    Synth::play(out, at + seconds * std::pow(static_cast<double>(i) / bursts, 1.4), t);
  }
}

// Both layers hold at full level for the whole length with 0.01 s edges, so the rumble stays even
// instead of dying away.
void rumble(AudioBuffer& out, double at, double seconds, double gain, std::uint32_t seed) {
  Tone t;
  t.wave = Wave::Noise;
  t.freq = 900;
  t.held = seconds;
  t.env = {0.01, 0.01, 1, 0.01};
  t.gain = gain;
  t.filter = FilterType::LowPass;
  t.cutoff = 260;
  t.q = 1.4;
  t.seed = seed;
  Synth::play(out, at, t);
  Tone hum;
  hum.wave = Wave::Triangle;
  hum.freq = 55;
  hum.held = seconds;
  hum.env = {0.01, 0.01, 1, 0.01};
  hum.gain = gain * 0.5;
  hum.vibratoRate = 6;
  hum.vibratoDepth = 1.5;
  Synth::play(out, at, hum);
}

void kick(AudioBuffer& out, double at, double gain) {
  Tone t;
  t.wave = Wave::Sine;
  t.freq = 140;
  t.freqEnd = 45;
  t.held = 0.02;
  t.env = {0.001, 0.05, 0.6, 0.16};
  t.gain = gain;
  Synth::play(out, at, t);
}

void snare(AudioBuffer& out, double at, double gain) {
  Tone n;
  n.wave = Wave::Noise;
  n.freq = 40000;
  n.held = 0.02;
  n.env = {0.001, 0.05, 0.4, 0.12};
  n.gain = gain;
  n.filter = FilterType::BandPass;
  n.cutoff = 2500;
  n.q = 0.8;
  // The fixed seed gives repeated snare hits the same noise setting.
  n.seed = 3;
  Synth::play(out, at, n);
  Tone body;
  body.wave = Wave::Triangle;
  body.freq = 220;
  body.freqEnd = 160;
  body.held = 0.02;
  body.env = {0.001, 0.04, 0.3, 0.06};
  body.gain = gain * 0.6;
  Synth::play(out, at, body);
}

void hat(AudioBuffer& out, double at, double gain, double pan) {
  Tone n;
  n.wave = Wave::Noise;
  n.freq = 40000;
  n.held = 0.005;
  n.env = {0.0005, 0.01, 0.3, 0.04};
  n.gain = gain;
  n.pan = pan;
  n.filter = FilterType::HighPass;
  n.cutoff = 7500;
  n.seed = 11;
  Synth::play(out, at, n);
}

// The closure copies gain and pan, so it stays valid after this call returns. Notes are held for
// 80% of their length, which keeps repeated pitches apart.
Instrument lead(double gain, double pan) {
  return [=](double f, double seconds) {
    Tone t;
    t.wave = Wave::Square;
    t.duty = 0.3;
    t.freq = f;
    t.held = seconds * 0.8;
    t.env = {0.008, 0.12, 0.55, 0.09};
    t.gain = gain;
    t.pan = pan;
    t.filter = FilterType::LowPass;
    t.cutoff = 3200;
    t.vibratoRate = 5.5;
    t.vibratoDepth = 0.12;
    return t;
  };
}

Instrument marimba(double gain, double pan) {
  return [=](double f, double seconds) {
    Tone t;
    t.wave = Wave::Triangle;
    t.freq = f;
    // Long notes do not sustain: the hold stops at 0.05 s and the release at 0.35 s, so notes from
    // about 0.23 s up ring alike.
    t.held = std::min(seconds, 0.05);
    t.env = {0.002, 0.05, 0.4, std::min(0.35, seconds * 1.5)};
    t.gain = gain;
    t.pan = pan;
    return t;
  };
}

Instrument pad(double gain) {
  return [=](double f, double seconds) {
    Tone t;
    t.wave = Wave::Saw;
    t.freq = f;
    t.held = seconds;
    // The slow attack and 0.4 s release let one chord fade out under the next.
    t.env = {0.12, 0.3, 0.7, 0.4};
    t.gain = gain;
    t.filter = FilterType::LowPass;
    t.cutoff = 1100;
    t.q = 0.6;
    t.detune = 9;
    // Seeding from the pitch in whole hertz gives the notes of a chord different seeds.
    t.seed = static_cast<std::uint32_t>(f);
    return t;
  };
}

Instrument bass(double gain) {
  return [=](double f, double seconds) {
    Tone t;
    t.wave = Wave::Triangle;
    t.freq = f;
    t.held = seconds * 0.75;
    t.env = {0.004, 0.1, 0.7, 0.06};
    t.gain = gain;
    return t;
  };
}

Instrument chime(double gain, double pan) {
  return [=](double f, double seconds) {
    Tone t;
    t.wave = Wave::Sine;
    t.freq = f;
    t.held = 0.01;
    // The note length affects only the release: 0.05 s still rings for 0.3 s, and 0.25 s rings for
    // 0.5 s.
    t.env = {0.002, 0.01, 1, std::max(0.3, seconds * 2)};
    t.gain = gain;
    t.pan = pan;
    return t;
  };
}

}  // namespace synth::kit
