// The sound manager over the silent recorder: delays, caps, loops, pitch, end callbacks and music.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

// A silent mono 16-bit clip of the given length.
void writeWav(const std::filesystem::path& file, double seconds) {
  const uint32_t rate = 22050;
  // Samples are cut to a whole number before doubling, so the size stays a multiple of the
  // two-byte sample. A clip of 0.2 s has 4410 samples and 8820 bytes.
  const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the host's byte order, which matches the format on little-endian machines.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // Counts what follows this field: the remaining 36 bytes of the header and the samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second. With one channel of 16 bits a frame is 2 bytes, and this must agree with the
  // block size written next.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  std::string silence(bytes, '\0');
  out.write(silence.data(), bytes);
}

class AudioTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets / "sounds");
    // The lengths fit the 0.02 s frame: blip lasts 10 frames and each combo clip 25.
    writeWav(assets / "sounds/blip.wav", 0.2);
    writeWav(assets / "sounds/combo_01.wav", 0.5);
    writeWav(assets / "sounds/combo_02.wav", 0.5);
    writeWav(assets / "sounds/theme.wav", 2.0);
    writeWav(assets / "sounds/lobby.wav", 2.0);
    // Both combo clips share one cap of 2. The other clips are in no group and fall under the
    // default cap of 4.
    std::ofstream(assets / "sounds/SoundGroups.json")
        << R"({"defaultCap": 4, "groups": {"combo": {"cap": 2, "clips": ["combo_01", "combo_02"]}}})";
    EngineFixture::SetUp();
  }
  std::vector<std::filesystem::path> assetRoots() const override { return {assets.path()}; }
  AudioManager& audio() { return engine->audio(); }
  // Needs an engine that runs on the recorder; the pointer is not checked here.
  AudioRecorder& rec() { return *engine->audio().recorder(); }

  testing_support::TempDir assets;
};

TEST_F(AudioTest, HeadlessUsesTheRecorder) { ASSERT_NE(audio().recorder(), nullptr); }

TEST_F(AudioTest, DelayedPlayStartsOnUnscaledTimeAndEndsAfterItsLength) {
  frames(1);
  int ended = 0;
  double asked = Time::unscaledTimeAsDouble();
  Time::setTimeScale(0);  // the delay is not game time
  SoundHandle h = audio().play("blip", SoundOptions().after(0.5f).whenEnded([&] { ++ended; }));
  ASSERT_TRUE(h.valid());
  EXPECT_TRUE(h.isPlaying()) << "a waiting sound counts as playing";
  // 24 frames are 0.48 s. The recorder has no entry yet because the voice is started when the
  // delay is over, not when the sound is asked for.
  frames(24);
  EXPECT_TRUE(rec().played("blip").empty());
  frames(1);
  auto started = rec().played("blip");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NEAR(started[0].time - asked, 0.5, 1e-6);
  EXPECT_FLOAT_EQ(static_cast<float>(started[0].settings.delay), 0.5f);
  // The 0.2 s count from the actual start: nine frames leave the clip playing, and the tenth ends
  // it and calls back.
  frames(9);
  EXPECT_TRUE(h.isPlaying());
  EXPECT_EQ(ended, 0);
  frames(1);  // 0.2 s after it started
  EXPECT_FALSE(h.isPlaying());
  EXPECT_EQ(ended, 1);
  // The time scale is set through a static call and not on this test's engine, so it is put back.
  Time::setTimeScale(1);
}

TEST_F(AudioTest, CappedEffectsRefuseNewPlaysOverTheCap) {
  // "combo" allows two at once; the empty cap id takes the clip's group.
  std::vector<SoundHandle> hs;
  // The third play is combo_01 again, but the cap counts the group: combo_01 and combo_02 together
  // have already filled it.
  for (int i = 0; i < 3; ++i) hs.push_back(audio().playCapped(i % 2 ? "combo_02" : "combo_01"));
  // Naming the group outright leads to the same count as leaving the cap id empty.
  hs.push_back(audio().playCapped("combo_01", "combo"));
  EXPECT_TRUE(hs[0].valid());
  EXPECT_TRUE(hs[1].valid());
  EXPECT_FALSE(hs[2].valid());
  EXPECT_FALSE(hs[3].valid());
  int played = 0, refused = 0;
  // Refused plays are recorded as well, with a flag, so four requests leave four entries.
  for (auto& e : rec().entries()) {
    EXPECT_EQ(e.settings.group, "combo");
    (e.refused ? refused : played)++;
  }
  EXPECT_EQ(played, 2);
  EXPECT_EQ(refused, 2);

  // Other cap ids count on their own; an ungrouped clip is its own cap id with the default cap.
  for (int i = 0; i < 5; ++i) audio().playCapped("blip");
  // Five were asked for; played() leaves out the one refused.
  EXPECT_EQ(rec().played("blip").size(), 4u);
  EXPECT_EQ(audio().cap("blip"), 4);

  frames(26);  // the first two combos have ended
  EXPECT_TRUE(audio().playCapped("combo_01").valid());

  // A delayed capped play is checked when it starts.
  audio().playCapped("combo_02", "", SoundOptions().after(0.1f));
  // One combo_01 is running, so a single place is free. Both plays may wait, but when their 0.1 s
  // is over the first takes the place and the second is refused.
  audio().playCapped("combo_02", "", SoundOptions().after(0.1f));
  frames(6);
  EXPECT_EQ(rec().played("combo_02").size(), 2u);  // one earlier and one of these
}

TEST_F(AudioTest, LoopsRunUntilStoppedAndStopAllTakesWaitingSoundsToo) {
  int ended = 0;
  SoundHandle loop = audio().play("blip", SoundOptions().looping().whenEnded([&] { ++ended; }));
  // Two seconds, ten times the length of the clip.
  frames(100);
  EXPECT_TRUE(loop.isPlaying());
  loop.stop();
  frames(1);
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_EQ(ended, 0) << "a stopped sound did not play to its end";

  SoundHandle waiting = audio().play("blip", SoundOptions().after(1));
  SoundHandle now = audio().play("blip");
  audio().playMusic("theme");
  audio().stopAll();
  EXPECT_FALSE(waiting.isPlaying());
  EXPECT_FALSE(now.isPlaying());
  // Counted after stopAll, so a waiting sound that still started would show as an extra entry. It
  // was due after 50 frames, and 60 are run.
  size_t before = rec().played("blip").size();
  frames(60);
  EXPECT_EQ(rec().played("blip").size(), before);
  EXPECT_EQ(audio().currentMusic(), "theme") << "music is not an effect";
}

TEST_F(AudioTest, PitchChangesHowLongAClipPlays) {
  SoundHandle fast = audio().play("blip", SoundOptions().atPitch(2));
  SoundHandle slow = audio().play("blip", SoundOptions().atPitch(0.5f));
  // Pitch divides the length: 0.2 / 2 = 0.1 s is 5 frames, and 0.2 / 0.5 = 0.4 s is 20.
  frames(5);  // 0.1 s
  EXPECT_FALSE(fast.isPlaying());
  EXPECT_TRUE(slow.isPlaying());
  frames(14);
  EXPECT_TRUE(slow.isPlaying());
  frames(1);  // 0.4 s
  EXPECT_FALSE(slow.isPlaying());
  EXPECT_FLOAT_EQ(rec().played("blip")[0].settings.pitch, 2);
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndGivesAnInvalidHandle) {
  int lines = 0;
  int sub = Log::subscribe([&](LogLevel, const std::string& m) {
    if (m.find("nothere") != std::string::npos) ++lines;
  });
  EXPECT_FALSE(audio().play("nothere").valid());
  // Shares its single message with the play above: the clip name decides, not the way it was asked
  // for.
  EXPECT_FALSE(audio().playCapped("nothere").valid());
  // A name that leads out of the sounds folder gives an invalid handle too. The filter above does
  // not count its message.
  EXPECT_FALSE(audio().play("../../etc/passwd").valid());
  Log::unsubscribe(sub);
  EXPECT_EQ(lines, 1);
  // A missing clip leaves no entry at all, not even a refused one.
  EXPECT_TRUE(rec().entries().empty());
  SoundHandle none;
  // A handle that never belonged to a sound can still be stopped and asked.
  none.stop();
  EXPECT_FALSE(none.isPlaying());
}

TEST_F(AudioTest, MusicCrossFadesAndFollowsItsVolume) {
  audio().playMusic("theme", 0.8f);
  auto first = rec().played("theme");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].settings.loop);
  EXPECT_FLOAT_EQ(rec().volumeOf(first[0].voice), 0.8f);
  // No second voice is started, but the volume of the new call applies: the default of 1 replaces
  // 0.8.
  audio().playMusic("theme");  // the same track goes on
  EXPECT_EQ(rec().played("theme").size(), 1u);
  EXPECT_FLOAT_EQ(rec().volumeOf(first[0].voice), 1.0f);

  audio().playMusic("lobby", 1, 1);
  int lobby = rec().played("lobby")[0].voice;
  // Half of the one-second fade. The tolerance of 0.03 leaves room for one frame's step of 0.02.
  frames(25);
  EXPECT_NEAR(rec().volumeOf(first[0].voice), 0.5, 0.03);
  EXPECT_NEAR(rec().volumeOf(lobby), 0.5, 0.03);
  frames(26);
  // The old track must be stopped once it has faded out, not left running in silence.
  EXPECT_FALSE(rec().playing(first[0].voice));
  EXPECT_NEAR(rec().volumeOf(lobby), 1, 1e-6);
  EXPECT_EQ(audio().currentMusic(), "lobby");
  audio().setMusicVolume(0.25f);
  // No frame has run, so the new volume reaches the playing voice at once.
  EXPECT_FLOAT_EQ(rec().volumeOf(lobby), 0.25f);
  audio().stopMusic();
  EXPECT_FALSE(rec().playing(lobby));
  EXPECT_EQ(audio().currentMusic(), "");
}

// Like the sound device: a clip freed by a scene unload cannot start until it is loaded again.
class ForgetfulBackend : public AudioRecorder {
 public:
  double load(const std::string& clip, const std::filesystem::path& file) override {
    // Remembers the name before the recorder does the loading; start depends on this set.
    loaded_.insert(clip);
    return AudioRecorder::load(clip, file);
  }
  int start(const std::string& clip, const VoiceSettings& settings) override {
    // 0 means no voice was started. The recorder is not asked, so such an attempt leaves no entry
    // in played().
    return loaded_.count(clip) ? AudioRecorder::start(clip, settings) : 0;
  }
  // Forgets the names at once, whether or not a sound is waiting for one of them.
  void freeUnused() override { loaded_.clear(); }

 private:
  std::set<std::string> loaded_;
};

TEST_F(AudioTest, ADelayedSoundStillPlaysWhenAnUnloadFreedItsClipMeanwhile) {
  // The manager below owns the backend; this plain pointer only looks at it and is valid as long
  // as sounds lives.
  auto* backend = new ForgetfulBackend;
  AudioManager sounds(engine->runtime(), std::unique_ptr<AudioBackend>(backend));
  int ended = 0;
  SoundHandle h = sounds.play("blip", SoundOptions().after(0.1f).whenEnded([&] { ++ended; }));
  // Empties the backend's set, so the sound can only start if the manager loads the clip again
  // when the delay is over.
  Resources::unloadUnused();  // a scene change while it waits
  frames(6);
  EXPECT_EQ(backend->played("blip").size(), 1u);
  EXPECT_TRUE(h.isPlaying());
  // The sound starts after 5 frames and lasts 10; by now 17 have run.
  frames(11);
  EXPECT_EQ(ended, 1);
}

TEST_F(AudioTest, EffectsVolumeScalesEveryEffect) {
  audio().setEffectsVolume(0.5f);
  SoundHandle h = audio().play("blip", SoundOptions().looping().atVolume(0.5f));
  // The sound's own 0.5 times the effects volume of 0.5.
  EXPECT_FLOAT_EQ(rec().played("blip")[0].settings.volume, 0.25f);
  audio().setEffectsVolume(1);
  // The change reaches a sound that is already playing, and its own 0.5 is kept. The loop makes
  // sure it still runs.
  EXPECT_FLOAT_EQ(rec().volumeOf(rec().played("blip")[0].voice), 0.5f);
  h.stop();
}

}  // namespace
