/*
 * Tests the parts of the synthesizer from small to large against values that can be worked out by
 * hand. Envelope levels, note frequencies and step times are compared with tables of cases.
 * Filters and oscillators are run over whole buffers and judged by loudness or repeatability, and
 * a complete tone is judged by its length and pitch. The buffer's loop folding and stereo panning
 * come last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/synth/AudioBuffer.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Sequencer.h"
#include "tools/synth/Synth.h"

namespace {

using namespace synth;

TEST(Envelope, FollowsAttackDecaySustainRelease) {
  // The four numbers are attack 0.1 s, decay 0.2 s, sustain level 0.5 and release 0.4 s. The
  // release falls as a square: at t=1.2 with the note held for 1, half the release is left, so the
  // level is 0.5 * 0.5 * 0.5 = 0.125.
  Envelope e{0.1, 0.2, 0.5, 0.4};
  struct Case {
    double t;
    double held;
    double level;
  };
  const Case cases[] = {
      {-0.1, 1, 0},      {0, 1, 0},       {0.05, 1, 0.5},   {0.1, 1, 1},  {0.3, 1, 0.5},
      {0.9, 1, 0.5},     {1.0, 1, 0.5},   {1.2, 1, 0.125},  {1.4, 1, 0},  {2, 1, 0},
      // Released during the attack: falls from where it got to.
      {0.05 + 0.2, 0.05, 0.5 * 0.25},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(e.level(c.t, c.held), c.level, 1e-9) << "t=" << c.t << " held=" << c.held;
  }
  // A note lasts for its held time plus the release: 1 + 0.4.
  EXPECT_DOUBLE_EQ(e.length(1), 1.4);
}

TEST(Sequencer, ReadsNoteNames) {
  struct Case {
    const char* note;
    double hz;
  };
  const Case cases[] = {{"A4", 440.0}, {"A5", 880.0}, {"C4", 261.6256}, {"A#4", 466.1638},
                        {"Bb4", 466.1638}, {"C0", 16.3516}, {"B9", 15804.27}};
  for (const Case& c : cases) {
    // The tolerance grows with the pitch, so low and high notes are held to the same relative
    // accuracy.
    EXPECT_NEAR(Sequencer::frequency(c.note), c.hz, c.hz * 1e-5) << c.note;
  }
  // Refused are an empty name, an unknown or lower-case letter, a missing octave, stray
  // characters, and octaves outside the single digit 0 to 9.
  for (const char* bad : {"", "H4", "C", "C#", "Cx4", "A10", "a4", "C4 ", "C-1"}) {
    EXPECT_THROW(Sequencer::frequency(bad), std::invalid_argument) << "\"" << bad << "\"";
  }
}

TEST(Sequencer, StepsRestsAndChordsTakeTheirTime) {
  Sequencer s(120, 0.5);  // a step is an eighth note: 0.25 s
  EXPECT_DOUBLE_EQ(s.stepSeconds(), 0.25);
  // The bar line takes no time: 2 steps + 1 rest + a chord of 3 make 6 steps of 0.25 s, or 1.5 s.
  EXPECT_DOUBLE_EQ(s.length("C4:2 - | E4+G4:3"), 1.5);

  std::vector<double> played;
  AudioBuffer b(1);
  // The callback runs once per note, so the chord calls it twice and the rest not at all. Four
  // steps from 1.0 end at 2.0.
  double end = s.play(b, 1.0, "C4:2 - E4+G4", [&](double f, double seconds) {
    played.push_back(f);
    // C4, at about 262 Hz, is the only note below 300 and lasts two steps; both chord notes last
    // one.
    EXPECT_DOUBLE_EQ(seconds, f < 300 ? 0.5 : 0.25);
    Tone t;
    t.freq = f;
    t.held = seconds;
    return t;
  });
  EXPECT_DOUBLE_EQ(end, 2.0);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_NEAR(played[1], Sequencer::frequency("E4"), 1e-9);
  EXPECT_NEAR(played[2], Sequencer::frequency("G4"), 1e-9);

  for (const char* bad : {"C4:0", "C4:x", "Q4", "C4+"}) {
    EXPECT_THROW(s.length(bad), std::invalid_argument) << bad;
  }
  // The letter z has no instrument in the map, so the pattern must be refused and not played with
  // a gap.
  EXPECT_THROW(s.rhythm(b, 0, "k-z", {{'k', [](AudioBuffer&, double) {}}}), std::invalid_argument);
}

TEST(Sequencer, RhythmHitsLandOnTheirSteps) {
  Sequencer s(60, 1);
  std::vector<double> hits;
  AudioBuffer b(1);
  // With steps of one second, spaces and the bar take no time, so k falls on steps 0, 2 and 4.
  // Starting at 0.5 gives 0.5, 2.5 and 4.5, and five steps end at 5.5.
  double end = s.rhythm(b, 0.5, "k-k | -k", {{'k', [&](AudioBuffer&, double at) { hits.push_back(at); }}});
  EXPECT_EQ(hits, (std::vector<double>{0.5, 2.5, 4.5}));
  EXPECT_DOUBLE_EQ(end, 5.5);
}

// Loudness of the first channel from frame from to the end. The start must lie before the last
// frame, as the number of frames left divides the sum.
double rms(const AudioBuffer& b, std::size_t from) {
  double sum = 0;
  for (std::size_t f = from; f < b.frames(); ++f) {
    sum += b.sample(f, 0) * b.sample(f, 0);
  }
  return std::sqrt(sum / (b.frames() - from));
}

AudioBuffer sine(double hz) {
  AudioBuffer b(1);
  Oscillator o(Wave::Sine);
  for (int i = 0; i < kSampleRate / 2; ++i) {
    b.add(i, o.next(hz, kSampleRate));
  }
  return b;
}

TEST(Filter, LowAndHighPassSplitTheSpectrumAtTheCutoff) {
  struct Case {
    FilterType type;
    double hz;
    double lo;
    double hi;
  };
  // A sine's RMS is 0.707; a two-pole filter is 3 dB down at the cutoff, 24 dB an octave pair away.
  const Case cases[] = {
      {FilterType::LowPass, 250, 0.65, 0.72},  {FilterType::LowPass, 1000, 0.45, 0.55}, {FilterType::LowPass, 8000, 0, 0.05},
      {FilterType::HighPass, 125, 0, 0.05},    {FilterType::HighPass, 1000, 0.45, 0.55}, {FilterType::HighPass, 8000, 0.65, 0.72},
      {FilterType::BandPass, 1000, 0.65, 0.72}, {FilterType::BandPass, 8000, 0, 0.15},
  };
  for (const Case& c : cases) {
    AudioBuffer in = sine(c.hz);
    AudioBuffer out(1);
    // All cases share a cutoff of 1000 Hz. At the cutoff a low or high pass leaves 0.707 of the
    // sine's 0.707, about 0.5, while the band pass lets its centre through at full level.
    Filter f(c.type, 1000, 0.707, kSampleRate);
    for (std::size_t i = 0; i < in.frames(); ++i) {
      out.add(i, f.process(in.sample(i, 0)));
    }
    // The first 2000 frames are skipped so that the filter's settling at the start does not count.
    double level = rms(out, 2000);
    EXPECT_GE(level, c.lo) << static_cast<int>(c.type) << " at " << c.hz;
    EXPECT_LE(level, c.hi) << static_cast<int>(c.type) << " at " << c.hz;
  }
}

TEST(Oscillator, NoiseRepeatsForASeedAndDiffersAcrossSeeds) {
  // Each run makes a new oscillator, so the values depend on the seed alone and not on an earlier
  // run.
  auto run = [](std::uint32_t seed) {
    Oscillator o(Wave::Noise, seed);
    std::vector<double> v;
    for (int i = 0; i < 64; ++i) {
      v.push_back(o.next(40000, kSampleRate));
    }
    return v;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
  for (double x : run(7)) {
    EXPECT_GE(x, -1.0);
    EXPECT_LT(x, 1.0);
  }
}

TEST(Synth, ToneLastsHeldPlusReleaseAndGlidesToItsEndPitch) {
  AudioBuffer b(1);
  Tone t;
  t.freq = 200;
  t.freqEnd = 800;
  t.held = 0.5;
  t.env = {0.001, 0.001, 1, 0.5};
  Synth::play(b, 0.25, t);
  // Start 0.25 + held 0.5 + release 0.5 gives 1.25 s, to within one frame.
  EXPECT_NEAR(b.seconds(), 1.25, 1.0 / kSampleRate);
  // Count zero crossings in the first and last tenth of the sound: pitch has risen.
  auto crossings = [&](double from, double to) {
    int n = 0;
    for (auto f = static_cast<std::size_t>(from * kSampleRate); f < static_cast<std::size_t>(to * kSampleRate); ++f) {
      // A cycle changes sign twice, so the count divided by the window's length and by 2 is the
      // pitch in Hz.
      n += (b.sample(f, 0) < 0) != (b.sample(f + 1, 0) < 0);
    }
    return n / (to - from) / 2;
  };
  // The pitch rises by equal ratios over the whole second, release included. The first window is
  // centred 0.06 s into the tone, 200 * 4^0.06 = 217 Hz, and the second 0.85 s in, 200 * 4^0.85 =
  // 650 Hz.
  EXPECT_NEAR(crossings(0.26, 0.36), 217, 25);
  EXPECT_NEAR(crossings(1.05, 1.15), 650, 50);
  EXPECT_EQ(b.sample(static_cast<std::size_t>(0.2 * kSampleRate), 0), 0.0f);
}

TEST(AudioBuffer, FoldLoopWrapsTheTailOntoTheStart) {
  AudioBuffer b(1);
  for (int i = 0; i < 10; ++i) {
    b.add(i, i + 1);
  }
  // Frames from 4 on are added at their index modulo 4 and the buffer shrinks to 4 frames, so the
  // first becomes 1 + 5 + 9 = 15.
  b.foldLoop(4);
  std::vector<float> expected = {1 + 5 + 9, 2 + 6 + 10, 3 + 7, 4 + 8};
  EXPECT_EQ(b.samples(), expected);
}

TEST(AudioBuffer, StereoPanKeepsPowerAndPicksTheSide) {
  AudioBuffer b(2);
  b.add(0, 1.0, -1);
  b.add(1, 1.0, 0);
  b.add(2, 1.0, 1);
  // A centred sound has level 1 on both sides, a power of 2. Panned fully to one side, that side
  // needs the square root of 2, 1.414, to keep the same power.
  EXPECT_NEAR(b.sample(0, 0), 1.414, 1e-3);
  EXPECT_NEAR(b.sample(0, 1), 0.0, 1e-6);
  EXPECT_NEAR(b.sample(1, 0), 1.0, 1e-6);
  EXPECT_NEAR(b.sample(1, 1), 1.0, 1e-6);
  EXPECT_NEAR(b.sample(2, 1), 1.414, 1e-3);
  EXPECT_THROW(AudioBuffer(3), std::invalid_argument);
}

}  // namespace
