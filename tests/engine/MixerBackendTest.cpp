// The SDL_mixer backend on SDL's dummy sound driver (no device is touched).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/MixerBackend.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

// Writes a canonical PCM WAV file: a 44-byte header, then 16-bit stereo frames of four bytes each.
// For 2.0 seconds that is 88200 frames and 352800 data bytes, and the RIFF size is 36 more than
// the data. Integers go out in host byte order, so the host must be little-endian, as WAV
// requires.
void writeTone(const std::filesystem::path& file, double seconds) {
  const uint32_t rate = 44100;
  const uint32_t frames = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + frames * 4);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(2);
  u32(rate);
  u32(rate * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(frames * 4);
  for (uint32_t i = 0; i < frames; ++i) {
    // A sawtooth of 100 frames, 441 Hz, running from -15000 to 14700, well inside the 16-bit
    // range.
    int16_t s = static_cast<int16_t>((i % 100) * 300 - 15000);
    out.write(reinterpret_cast<const char*>(&s), 2);
    out.write(reinterpret_cast<const char*>(&s), 2);
  }
}

TEST(MixerBackend, PlaysStopsAndResamplesOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto mixer = MixerBackend::open();
  if (!mixer) GTEST_SKIP() << "SDL_mixer cannot open the dummy driver here";
  testing_support::TempDir dir;
  writeTone(dir / "tone.wav", 2.0);
  EXPECT_NEAR(mixer->load("tone", dir / "tone.wav"), 2.0, 1e-3);
  // A negative length is how load reports failure; start then answers 0 for that name, which is
  // why real voices must be above 0.
  EXPECT_LT(mixer->load("broken", dir / "missing.wav"), 0);

  VoiceSettings plain;
  int a = mixer->start("tone", plain);
  VoiceSettings fast;
  // Double pitch halves the two-second clip, but looping keeps this voice playing until it is
  // stopped.
  fast.pitch = 2;
  fast.loop = true;
  int b = mixer->start("tone", fast);
  VoiceSettings music;
  music.music = true;
  music.loop = true;
  int m = mixer->start("tone", music);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  ASSERT_GT(m, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(mixer->playing(a));
  EXPECT_TRUE(mixer->playing(b));
  EXPECT_TRUE(mixer->playing(m));
  EXPECT_EQ(mixer->start("broken", plain), 0);

  mixer->freeUnused();  // the playing clip stays
  EXPECT_TRUE(mixer->playing(a));
  mixer->setVolume(a, 0.5f);
  mixer->stop(a);
  EXPECT_FALSE(mixer->playing(a));
  EXPECT_TRUE(mixer->playing(b));
  mixer->stop(b);
  mixer->stop(m);
  EXPECT_FALSE(mixer->playing(b));
  // An id that belongs to no voice simply counts as not playing.
  EXPECT_FALSE(mixer->playing(9999));
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
