/*
 * Checks how sound indices turn into clips and how the play calls behave, by reading what the
 * engine's AudioRecorder logged. The table test asks SoundSFX::ClipOf alone, while the fixture
 * tests mostly call a play method and then count started and refused entries for a clip. Delays
 * are checked by stepping frames of 0.02 s and noting when an entry appears.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/World.h"
#include "game/foundation/SoundSFX.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

class SoundSFXTest : public testing_support::EngineFixture {
 protected:
  engine::AudioRecorder& recorder() { return *engine->audio().recorder(); }
  // played() leaves refused plays out, so started() and refused() count separate outcomes.
  size_t started(const std::string& clip) { return recorder().played(clip).size(); }
  size_t refused(const std::string& clip) {
    size_t n = 0;
    for (auto& e : recorder().entries())
      if (e.clip == clip && e.refused) ++n;
    return n;
  }
  // Makes a fresh object on each call, so a case can destroy or deactivate its owner without
  // touching the next one's.
  engine::Component* owner() {
    auto* go = engine::GameObject::create("Owner");
    return go->addComponent<engine::Component>();
  }
};

}  // namespace

TEST(SoundTableTest, EveryIndexIsNumberedAndOnlyThe86NamedOnesHaveAClip) {
  int withClip = 0;
  // Walks 0 to 183, so 184 indices are asked and 98 of them must give null. Wheel has to stay the
  // last index for the loop to cover the table.
  for (int i = 0; i <= static_cast<int>(SFXIndex::Wheel); ++i)
    if (SoundSFX::ClipOf(static_cast<SFXIndex>(i))) ++withClip;
  EXPECT_EQ(static_cast<int>(SFXIndex::Wheel), 183);
  EXPECT_EQ(withClip, 86);
  struct Case {
    SFXIndex index;
    const char* clip;  // null: no clip
  };
  const Case cases[] = {
      {SFXIndex::Combo_1, "BZ_ingame_sfx_combo_01"},
      {SFXIndex::Combo_10, "BZ_ingame_sfx_combo_10"},
      {SFXIndex::TextDepth, nullptr},
      {SFXIndex::ZoomPopupShow, "BZ_ingame_sfx_zoom_in"},
      {SFXIndex::ButtonClick, "BZ_lobby_sfx_click"},
      {SFXIndex::Scroll, nullptr},
      {SFXIndex::GameStartGoalTargetNormal, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::GameStartGoalTargetJelly, "BZ_ingame_bgm_mode_FE"},
      {SFXIndex::DailyBonusGet, "BZ_Lobby_sfx_dailybonus_get"},
      {SFXIndex::CookieGet, nullptr},
      {SFXIndex::Quit, "UI_Quit"},
      {SFXIndex::Wheel, "Wheel"},
  };
  for (auto& c : cases) {
    const std::string* clip = SoundSFX::ClipOf(c.index);
    // Null on either side becomes "(none)", so a missing clip shows up as a readable mismatch and
    // no null pointer is dereferenced.
    EXPECT_EQ(clip ? *clip : std::string("(none)"), c.clip ? c.clip : "(none)") << static_cast<int>(c.index);
  }
}

TEST_F(SoundSFXTest, EveryClipOfTheTableShipsAsASound) {
  for (int i = 0; i <= static_cast<int>(SFXIndex::Wheel); ++i) {
    const std::string* clip = SoundSFX::ClipOf(static_cast<SFXIndex>(i));
    if (clip) {
      EXPECT_TRUE(engine->audio().hasClip(*clip)) << *clip;
    }
  }
}

TEST_F(SoundSFXTest, AnIndexWithoutAClipPlaysNothing) {
  EXPECT_FALSE(SoundSFX::Play(SFXIndex::Scroll).valid());
  EXPECT_FALSE(SoundSFX::PlayPitch(SFXIndex::RibbonRoll, true, 0, 1.2f).valid());
  EXPECT_FALSE(SoundSFX::PlayCap(SFXIndex::CrowHit).valid());
  // Refused plays are logged as entries too, so an empty list means that the calls ended before
  // anything was recorded.
  EXPECT_TRUE(recorder().entries().empty());
}

TEST_F(SoundSFXTest, PlayPassesLoopDelayPitchAndTheEndCallback) {
  int ended = 0;
  auto loop = SoundSFX::Play(SFXIndex::RainbowBombLoop, true);
  SoundSFX::Play(SFXIndex::BlockSwap, false, 0, [&] { ++ended; });
  SoundSFX::PlayPitch(SFXIndex::ClickBlock, false, 0, 1.5f);
  // 0.5 s is 25 frames: after the first 2 the clip has not started, after 50 more it has.
  auto late = SoundSFX::Play(SFXIndex::Collect, false, 0.5f);
  frames(2);
  ASSERT_EQ(started("BZ_ingame_sfx_15_loop"), 1u);
  EXPECT_TRUE(recorder().played("BZ_ingame_sfx_15_loop")[0].settings.loop);
  EXPECT_FLOAT_EQ(recorder().played("BZ_ingame_sfx_click")[0].settings.pitch, 1.5f);
  EXPECT_EQ(started("BZ_ingame_sfx_collect"), 0u) << "still waiting for its delay";
  EXPECT_TRUE(late.isPlaying()) << "a delayed sound counts as playing";
  frames(50);
  ASSERT_EQ(started("BZ_ingame_sfx_collect"), 1u);
  EXPECT_NEAR(recorder().played("BZ_ingame_sfx_collect")[0].time, 0.5, 0.03);
  EXPECT_EQ(ended, 1) << "the swap clip ended once";
  EXPECT_TRUE(loop.isPlaying()) << "the loop goes on until stopped";
  loop.stop();
  EXPECT_FALSE(loop.isPlaying());
}

TEST_F(SoundSFXTest, CappedPlaysPileUpOnlyToTheCapOfTheirId) {
  // Without a cap id the clip's group is the id; here the popup pops share one group of two.
  engine->audio().setGroup("BZ_lobby_sfx_popup_low", "popup");
  engine->audio().setGroup("BZ_lobby_sfx_popup_high", "popup");
  engine->audio().setCap("popup", 2);
  // The first two low pops fill the group and the third is refused. The high pop is then refused
  // as well, although its own clip has not played yet.
  for (int i = 0; i < 3; ++i) SoundSFX::PlayCap(SFXIndex::PopupOpenEffectLow);
  SoundSFX::PlayCap(SFXIndex::PopupOpenEffectHigh);
  EXPECT_EQ(started("BZ_lobby_sfx_popup_low"), 2u);
  EXPECT_EQ(refused("BZ_lobby_sfx_popup_low"), 1u);
  EXPECT_EQ(refused("BZ_lobby_sfx_popup_high"), 1u) << "same group, same cap";
  // An explicit cap id counts on its own (default cap 3).
  for (int i = 0; i < 4; ++i) SoundSFX::PlayCap(SFXIndex::PopupOpenEffectHigh, "score");
  // Three of the four plays under "score" start. The earlier high pop was refused and adds nothing
  // here, and the full popup group does not hold these back.
  EXPECT_EQ(started("BZ_lobby_sfx_popup_high"), 3u);
}

TEST_F(SoundSFXTest, DelayedCapPlaysAfterItsDelayAndNeverWhenItsOwnerGoesFirst) {
  struct Case {
    const char* name;
    float delay;
    int endOwnerAfter;  // frames; -1 keeps the owner
    bool deactivate;
    int framesToPlay;   // frames until it plays, -1 never
  };
  const Case cases[] = {
      {"zero delay plays in the next frame", 0, -1, false, 1},
      {"0.1 s at 50 frames a second", 0.1f, -1, false, 5},
      {"owner destroyed first", 0.1f, 1, false, -1},
      {"owner deactivated first", 0.1f, 1, true, -1},
  };
  for (auto& c : cases) {
    // Every case counts the same clip, so the entries of the case before must go.
    recorder().clear();
    engine::Component* o = owner();
    SoundSFX::PlayCapDelay(o, c.delay, SFXIndex::Fusion);
    EXPECT_EQ(started("BZ_ingame_sfx_fusion"), 0u) << c.name << ": not at once";
    int playedAt = -1;
    for (int f = 1; f <= 20 && playedAt < 0; ++f) {
      // With 1 the owner goes just before frame 2, while the delay of 5 frames is still running.
      // With -1 the condition would need f == 0, which the loop never has.
      if (f == c.endOwnerAfter + 1) {
        if (c.deactivate)
          o->gameObject()->setActive(false);
        else
          engine::destroy(o->gameObject());
      }
      frames(1);
      if (started("BZ_ingame_sfx_fusion") > 0) playedAt = f;
    }
    EXPECT_EQ(playedAt, c.framesToPlay) << c.name;
  }
}
