/*
 * Checks the sound tool from encoder to output folder. WavWriter's bytes are read back through SDL
 * and compared with known samples, then the standard clip table is rendered once into a map from
 * clip name to WAV bytes that the fixture's tests share. Those tests decode clips from the map to
 * judge level, length, channels, loop seams and repeatability. The last tests build small tables
 * out of a sine helper and use a temporary folder to see which files a second run keeps or
 * deletes, and which rows a table refuses.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "tools/synth/ClipTable.h"
#include "tools/synth/WavWriter.h"

namespace {

using namespace synth;

// Every clip name of the game's sound table, plus the music and wheel clips the screens play by name.
const char* const kGameClips[] = {
    "BZ_ingame_sfx_combo_01", "BZ_ingame_sfx_combo_02", "BZ_ingame_sfx_combo_03", "BZ_ingame_sfx_combo_04",
    "BZ_ingame_sfx_combo_05", "BZ_ingame_sfx_combo_06", "BZ_ingame_sfx_combo_07", "BZ_ingame_sfx_combo_08",
    "BZ_ingame_sfx_combo_09", "BZ_ingame_sfx_combo_10", "BZ_ingame_sfx_shuffle", "BZ_ingame_sfx_slide_in",
    "BZ_ingame_sfx_slide_out", "BZ_ingame_sfx_zoom_in", "BZ_ingame_sfx_zoom_out", "BZ_ingame_sfx_Star_1",
    "BZ_ingame_sfx_Star_2", "BZ_ingame_sfx_Star_3", "BZ_ingame_sfx_count_end", "BZ_ingame_sfx_count_loop",
    "BZ_ingame_sfx_block_clear", "BZ_ingame_sfx_block_move", "BZ_ingame_sfx_block_missmatch", "BZ_ingame_sfx_SF",
    "BZ_ingame_bgm_gameover", "BZ_ingame_item_mh", "BZ_ingame_item_cb", "BZ_ingame_item_hammer",
    "BZ_ingame_item_cb_used", "BZ_ingame_obj_ginger_S", "BZ_ingame_obj_ginger_L", "BZ_ingame_sfx_fusion",
    "BZ_ingame_sfx_14_1", "BZ_ingame_sfx_14_2", "BZ_ingame_sfx_15_boom", "BZ_ingame_sfx_15_firework",
    "BZ_ingame_sfx_15_end", "BZ_ingame_sfx_15_loop", "BZ_ingame_sfx_15_start", "BZ_ingame_sfx_22_start",
    "BZ_ingame_sfx_22_end", "BZ_ingame_sfx_22_loop", "BZ_ingame_sfx_2222_end", "BZ_ingame_sfx_2222_loop",
    "BZ_ingame_sfx_33", "BZ_ingame_sfx_3333", "BZ_ingame_sfx_4133", "BZ_ingame_sfx_4141", "BZ_ingame_sfx_5151",
    "BZ_ingame_sfx_click", "BZ_ingame_sfx_move", "BZ_ingame_sfx_collect", "BZ_ingame_obj_mission_fly",
    "BZ_ingame_obj_mission_get", "BZ_ingame_obj_chocolet", "BZ_ingame_obj_cracker", "BZ_ingame_obj_jelly",
    "BZ_ingame_obj_diggingblock_s", "BZ_ingame_obj_diggingblock", "BZ_ingame_sfx_5move", "BZ_ingame_sfx_exblock",
    "BZ_ingame_bgm_SF", "BZ_ingame_bgm_SF_loop", "BZ_ingame_bgm_SF_end", "BZ_ingame_bgm_mode_FE",
    "BZ_lobby_sfx_click", "BZ_lobby_sfx_popup_close", "BZ_ingame_buy_coin_start", "BZ_ingame_buy_coin_end",
    "BZ_ingame_buy_item", "BZ_ingame_sfx_5move_Fin", "BZ_lobby_sfx_popup_high", "BZ_lobby_sfx_popup_mid",
    "BZ_lobby_sfx_popup_low", "BZ_lobby_sfx_popup_slide", "BZ_Lobby_sfx_dailybonus_get", "UI_Quit", "GetGold",
    "Wheel", "BZ_Lobby_wheel_loop", "BZ_Lobby_wheel_end", "Lobby", "BGM",
};

// Clips whose end must run into their own start. A name added here must also have its loop flag
// set in the table, because LoopsJoinWithoutAClick asserts the flag before it measures the seam.
const char* const kLoops[] = {"BZ_ingame_sfx_count_loop", "BZ_ingame_bgm_SF_loop", "BZ_ingame_sfx_15_loop",
                              "BZ_ingame_sfx_22_loop",    "BZ_ingame_sfx_2222_loop", "BZ_Lobby_wheel_loop",
                              "Lobby",                    "BGM"};

// Format and samples of one decoded clip. Stereo samples are interleaved, so channel c of frame f
// sits at f * channels + c.
struct Decoded {
  SDL_AudioSpec def{};
  std::vector<std::int16_t> samples;
};

// Reads a WAV through SDL, the reader the game itself uses.
Decoded decode(const std::vector<std::uint8_t>& bytes) {
  Decoded d;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // SDL reads straight from this memory without copying it, so the bytes must stay alive until the
  // load below has finished.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL close rw itself, on failure too, so it is not closed here. A failed load
  // becomes an exception, which gtest reports as a failure of the calling test.
  if (!SDL_LoadWAV_RW(rw, 1, &d.def, &buf, &len)) {
    throw std::runtime_error(SDL_GetError());
  }
  // SDL gives the length in bytes and a 16-bit sample takes two, so 200 bytes become 100 samples.
  // This holds for 16-bit clips, the format WavWriter's own test checks.
  d.samples.resize(len / 2);
  std::memcpy(d.samples.data(), buf, len);
  SDL_FreeWAV(buf);
  return d;
}

// Runs the same seven values through a mono and a stereo buffer. The last two lie outside -1 to 1
// and must come back held at full scale instead of wrapping round.
TEST(WavWriter, WritesPcmThatSdlReads) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    AudioBuffer b(channels);
    const double values[] = {0.0, 0.5, -0.5, 1.0, -1.0, 1.7, -3.0};
    for (std::size_t f = 0; f < std::size(values); ++f) {
      for (int c = 0; c < channels; ++c) {
        // The second channel carries the negated value, so swapped or duplicated channels would
        // fail the comparison below.
        b.addSample(f, c, values[f] * (c == 0 ? 1 : -1));
      }
    }
    std::vector<std::uint8_t> bytes = WavWriter::encode(b);
    // A 44-byte header is followed by two bytes per sample: 7 values give 44 + 14 = 58 bytes in
    // mono and 44 + 28 = 72 in stereo.
    EXPECT_EQ(bytes.size(), 44 + std::size(values) * channels * 2);
    Decoded d = decode(bytes);
    EXPECT_EQ(d.def.freq, 44100);
    EXPECT_EQ(d.def.channels, channels);
    EXPECT_EQ(d.def.format, AUDIO_S16LSB);
    // Full scale is 32767 both ways, so -1.0 gives -32767 and not -32768. Half scale is 16383.5,
    // which is expected to round away from zero to 16384 or -16384.
    const std::int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767, -32767};
    ASSERT_EQ(d.samples.size(), std::size(values) * channels);
    for (std::size_t f = 0; f < std::size(values); ++f) {
      EXPECT_EQ(d.samples[f * channels], expected[f]) << f;
      if (channels == 2) {
        EXPECT_EQ(d.samples[f * 2 + 1], -expected[f]) << f;
      }
    }
  }
}

// The whole table is rendered once for the suite.
class RenderedClips : public ::testing::Test {
 protected:
  // gtest calls this once before the suite's first test. The results live in static pointers
  // because each test gets a new fixture object, and the tests should only read them, since a
  // change would reach later tests.
  static void SetUpTestSuite() {
    table_ = new ClipTable(ClipTable::standard());
    rendered_ = new std::map<std::string, std::vector<std::uint8_t>>();
    for (const auto& def : table_->clips()) {
      (*rendered_)[def.name] = WavWriter::encode(ClipTable::renderClip(def));
    }
  }
  static void TearDownTestSuite() {
    delete table_;
    delete rendered_;
  }
  static ClipTable* table_;
  static std::map<std::string, std::vector<std::uint8_t>>* rendered_;
};

ClipTable* RenderedClips::table_ = nullptr;
std::map<std::string, std::vector<std::uint8_t>>* RenderedClips::rendered_ = nullptr;

TEST_F(RenderedClips, EveryGameClipIsRenderedAudibleAndShort) {
  for (const char* name : kGameClips) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(rendered_->count(name));
    Decoded d = decode(rendered_->at(name));
    // The sample count covers all channels, so it is divided by channels before the rate: 88200
    // stereo samples at 44100 Hz last one second.
    double seconds = static_cast<double>(d.samples.size()) / d.def.channels / d.def.freq;
    int peak = 0;
    for (std::int16_t s : d.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // The peak must pass about half of full scale (16000 of 32767), which catches silent and very
    // faint clips.
    EXPECT_GT(peak, 16000);
    EXPECT_LT(peak, 32767);  // levelled with headroom, never clipped
    EXPECT_GT(seconds, 0.02);
    // A looping clip may last up to 30 seconds and any other up to 6.
    EXPECT_LE(seconds, table_->find(name)->loop ? 30.0 : 6.0);
  }
  // Each listed name was found above and the table refuses duplicates, so equal counts mean the
  // table has no clip missing from the list, provided the list repeats no name. Adding a clip to
  // the table therefore means adding its name there too.
  EXPECT_EQ(table_->clips().size(), std::size(kGameClips));
}

TEST_F(RenderedClips, MusicIsStereoAndEffectsAreMono) {
  for (const auto& def : table_->clips()) {
    Decoded d = decode(rendered_->at(def.name));
    bool music = def.name == "Lobby" || def.name == "BGM" || def.name == "BZ_ingame_bgm_SF_loop";
    EXPECT_EQ(d.def.channels, music ? 2 : 1) << def.name;
  }
}

TEST_F(RenderedClips, LoopsJoinWithoutAClick) {
  for (const char* name : kLoops) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(table_->find(name)->loop);
    Decoded d = decode(rendered_->at(name));
    int ch = d.def.channels;
    std::size_t frames = d.samples.size() / ch;
    const std::size_t window = 256;
    // The loop below looks 256 frames to either side of the seam. Requiring more than 512 frames
    // keeps the two sides from overlapping.
    ASSERT_GT(frames, 2 * window);
    for (int c = 0; c < ch; ++c) {
      // Played end to start, the seam steps no further than the sound usually does next to it
      // (a cut-off note would jump by its whole level).
      auto at = [&](std::size_t f) { return static_cast<int>(d.samples[(f % frames) * ch + c]); };
      std::vector<int> steps;
      for (std::size_t f = frames - window; f < frames + window; ++f) {
        // The seam's own step is left out, so a click there cannot raise the limit it is judged
        // by. That leaves 511 of the 512 steps.
        if (f != frames - 1) {
          steps.push_back(std::abs(at(f + 1) - at(f)));
        }
      }
      std::sort(steps.begin(), steps.end());
      // The step nine tenths of the way up the sorted list, index 459 of 511, stands for a normal
      // large step, so a few outliers do not set the limit.
      int usual = steps[steps.size() * 9 / 10];
      int seam = std::abs(at(frames) - at(frames - 1));
      // The extra 32 keeps a nearly silent seam from failing over tiny steps: with a usual step of
      // 0 the seam may still move by 32, and with 100 by 232.
      EXPECT_LE(seam, usual * 2 + 32) << "channel " << c;
    }
  }
}

TEST_F(RenderedClips, RenderingAgainGivesTheSameBytes) {
  for (const char* name : {"BZ_ingame_sfx_combo_05", "BZ_ingame_sfx_33", "BZ_ingame_obj_cracker", "Lobby"}) {
    EXPECT_EQ(WavWriter::encode(ClipTable::renderClip(*table_->find(name))), rendered_->at(name)) << name;
  }
}

// A mono sine at full level that advances 0.05 radians a sample, about 126 samples to a cycle. It
// gives the table tests a cheap clip of known length.
AudioBuffer blip(double seconds) {
  AudioBuffer b(1);
  for (int i = 0; i < static_cast<int>(seconds * kSampleRate); ++i) {
    b.add(i, std::sin(i * 0.05));
  }
  return b;
}

TEST(ClipTable, WritesWavsAndAManifestAndDropsClipsThatLeft) {
  testing_support::TempDir dir;
  ClipTable before;
  before.add({"Keep", false, [] { return blip(0.1); }});
  before.add({"Gone", true, [] { return blip(0.2); }});
  before.writeAll(dir.path());
  // A file that no manifest names stands in the same folder, to show that the second run deletes
  // by earlier output and not by extension.
  std::ofstream(dir / "Real.wav") << "not ours";

  std::ifstream in(dir / "sounds.json");
  nlohmann::json m = nlohmann::json::parse(in);
  EXPECT_EQ(m["Keep"]["channels"], 1);
  EXPECT_EQ(m["Keep"]["loop"], false);
  EXPECT_EQ(m["Gone"]["loop"], true);
  EXPECT_NEAR(m["Gone"]["seconds"].get<double>(), 0.2, 0.001);

  ClipTable after;
  after.add({"Keep", false, [] { return blip(0.1); }});
  // The second run into the same folder has no row for Gone, so that WAV must go while Keep is
  // written again.
  after.writeAll(dir.path());
  EXPECT_TRUE(std::filesystem::exists(dir / "Keep.wav"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Gone.wav"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Real.wav"));
}

TEST(ClipTable, AddRefusesBadRows) {
  ClipTable t;
  t.add({"Taken", false, [] { return blip(0.1); }});
  // Each row breaks one rule: a name already taken, an empty name, a path separator, a space, and
  // no render function.
  const ClipDef bad[] = {
      {"Taken", false, [] { return blip(0.1); }},
      {"", false, [] { return blip(0.1); }},
      {"../escape", false, [] { return blip(0.1); }},
      {"with space", false, [] { return blip(0.1); }},
      {"NoRender", false, nullptr},
  };
  for (const ClipDef& def : bad) {
    EXPECT_THROW(t.add(def), std::invalid_argument) << def.name;
  }
  // A refused row must leave the table as it was, with just the first clip in it.
  EXPECT_EQ(t.clips().size(), 1u);
}

}  // namespace
