// Clip files, the clip player (sampling, wrap modes, events, cross-fades) and the animator stand-in.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TweenTargets.h"
#include "engine/scene/Templates.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

// Runs clips, the clip player, the animator and the template loader against small XML files. SetUp
// writes those files into a temporary asset folder, rig() builds the objects their curve paths
// name, and the tests step frames and then read positions, scales, colours and active flags. A
// frame is 0.02 s, so 25 frames are half a second and 50 are one pass of the Pulse clip. Tint
// receives the color.a curve, and Listener collects what clip events send.
struct Tint : Component, ColorTarget {
  Color c = Color::white();
  Color color() const override { return c; }
  void setColor(const Color& v) override { c = v; }
};

// Takes clip events as messages.
struct Listener : Component {
  // Kept in order of arrival with repeats, so tests can check how often an event fired as well as
  // its argument.
  std::vector<std::string> heard;
  void awake() override {
    onMessage("OnHit", [this](const std::string& arg) { heard.push_back("hit:" + arg); });
  }
};

// The folders are made first because an ofstream does not create them. The temporary stream closes
// at the end of its statement, so the text is written out on return.
void write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class AnimationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // Pulse moves x from 0 to 10 in one second, so x is ten times the clip time, which the tests
    // use to read the time back. Its other curves cover a vector, a single colour channel and an
    // on/off property.
    write(assets / "anim/Pulse.xml", R"(<clip length="1" wrap="Loop">
  <curve path="" property="localPosition.x"><key t="0" v="0"/><key t="1" v="10"/></curve>
  <curve path="Sprite" property="localScale"><key t="0" v="1,1,1" ease="OutQuad"/><key t="0.5" v="2,2,1"/></curve>
  <curve path="Sprite" property="color.a"><key t="0" v="1"/><key t="1" v="0"/></curve>
  <curve path="Spark" property="active"><key t="0" v="false"/><key t="0.25" v="true"/><key t="0.75" v="false"/></curve>
  <event t="0.5" function="OnHit" arg="half"/>
</clip>)");
    // Left and Right hold x at 0 and 10 with a single key, so during a cross-fade x is ten times
    // the weight of Right.
    write(assets / "anim/Left.xml", R"(<clip length="1"><curve property="localPosition.x"><key t="0" v="0"/></curve></clip>)");
    write(assets / "anim/Right.xml", R"(<clip length="1"><curve property="localPosition.x"><key t="0" v="10"/></curve></clip>)");
    // Bounce carries its own clip and names Idle as next, while Idle and Hint have only a length.
    // The event sits exactly at the end of Bounce, to check that the last moment is not skipped.
    write(assets / "anim/Chip.xml", R"(<animator>
  <parameter name="setBounce" type="trigger"/>
  <parameter name="isHint" type="bool"/>
  <layer name="Base" default="Idle">
    <state name="Idle" length="1" loop="true"/>
    <state name="Bounce" next="Idle">
      <clip length="0.4">
        <curve path="Sprite" property="localScale.y"><key t="0" v="1"/><key t="0.2" v="0.6"/><key t="0.4" v="1"/></curve>
        <event t="0.4" function="OnHit" arg="landed"/>
      </clip>
    </state>
    <state name="Hint" length="0.5" loop="true"/>
    <transition from="Idle" to="Bounce" trigger="setBounce"/>
    <transition from="any" to="Hint" bool="isHint" value="true"/>
    <transition from="Hint" to="Idle" bool="isHint" value="false"/>
  </layer>
  <layer name="NoMotion"><state name="NoMotion" length="0"/></layer>
</animator>)");
    // With playAutomatically off, Pulse does not move the object, and the tween alone drives its
    // position.
    write(assets / "templates/AnimatedChip.xml", R"(<object name="AnimatedChip">
  <Animator controller="Chip"/>
  <ClipPlayer clip="Pulse" playAutomatically="false"><clips><item>Pulse</item><item>Left</item></clips></ClipPlayer>
  <TweenAnimation kind="LocalMove" to="0,50,0" duration="0.5" ease="Linear" loops="2" loopType="Yoyo"/>
  <object name="Sprite"/>
</object>)");
    // Comes last so that the files already exist when the base fixture sets up the engine.
    EngineFixture::SetUp();
  }
  std::vector<std::filesystem::path> assetRoots() const override { return {assets.path()}; }

  // An object with a "Sprite" child (tinted) and a "Spark" child, as the clips expect.
  GameObject* rig() {
    auto* go = GameObject::create("Rig");
    GameObject::create("Sprite", go)->addComponent<Tint>();
    GameObject::create("Spark", go);
    return go;
  }

  // GoogleTest builds a new fixture for each test, so no test sees files from another.
  testing_support::TempDir assets;
};

TEST_F(AnimationTest, ClipSamplesEveryPropertyKindAtATime) {
  auto clip = AnimationClip::load("Pulse");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length, 1);
  GameObject* go = rig();
  GameObject* sprite = go->findChild("Sprite");
  GameObject* spark = go->findChild("Spark");
  struct Case {
    float t, x, scale, alpha;
    bool spark;
  };
  // At 0.25 the scale is halfway through its first segment; OutQuad gives 1 - 0.5 * 0.5 = 0.75,
  // hence 1.75. Spark switches at its keys without blending: on from 0.25, off again from 0.75.
  const Case cases[] = {
      {0, 0, 1, 1, false},
      {0.25f, 2.5f, 1.75f, 0.75f, true},  // OutQuad of half the first segment: 0.75
      {0.5f, 5, 2, 0.5f, true},
      {0.9f, 9, 2, 0.1f, false},
      {2, 10, 2, 0, false},  // sampling past the end holds the last keys
  };
  for (const Case& c : cases) {
    // Sampled without a player, so the file's Loop mode plays no part: time 2 is not folded back
    // to 0. The cases share one rig, so each sample has to overwrite the pose of the one before.
    clip->sample(*go, c.t);
    EXPECT_NEAR(go->transform().localPosition().x, c.x, 1e-4) << c.t;
    EXPECT_NEAR(sprite->transform().localScale().x, c.scale, 1e-4) << c.t;
    EXPECT_FLOAT_EQ(sprite->transform().localScale().z, 1) << c.t;
    EXPECT_NEAR(sprite->getComponent<Tint>()->c.a, c.alpha, 1e-4) << c.t;
    EXPECT_EQ(sprite->getComponent<Tint>()->c.r, 1) << "a channel curve keeps the other channels";
    EXPECT_EQ(spark->activeSelf(), c.spark) << c.t;
  }
}

TEST_F(AnimationTest, BrokenClipFilesAreRefusedWithTheReason) {
  struct Case {
    const char* xml;
    const char* why;
  };
  // Each text breaks one rule, and why is only a fragment of the message, leaving the rest of the
  // wording free to change. The last one is XML that never closes, reported by its byte position.
  const Case cases[] = {
      {"<clip><curve property=\"size\"><key t=\"0\" v=\"1\"/></curve></clip>", "unknown property 'size'"},
      {"<clip><curve property=\"localScale\"><key t=\"0\" v=\"1,2\"/></curve></clip>", "needs 3 number(s)"},
      {"<clip><curve property=\"alpha.x\"><key t=\"0\" v=\"1\"/></curve></clip>", "has no such channel"},
      {"<clip><curve property=\"fill\"><key t=\"0\" v=\"1\" ease=\"Wobbly\"/></curve></clip>", "unknown ease"},
      {"<clip><event t=\"-1\" function=\"F\"/></clip>", "needs a time"},
      {"<clip wrap=\"Sometimes\"/>", "wrap is Once"},
      {"<animation/>", "root element must be <clip>"},
      {"<clip>", "at byte"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message left from the one before cannot satisfy the search.
    std::string error;
    EXPECT_EQ(AnimationClip::parseText(c.xml, "test", error), nullptr) << c.xml;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  EXPECT_EQ(AnimationClip::load("NoSuchClip"), nullptr);
}

TEST_F(AnimationTest, PlayerWrapModesDecideWhenAClipEnds) {
  struct Case {
    WrapMode mode;
    float xAfter1_2s;
    bool playing;
  };
  // After 1.2 s of a one-second clip, Loop is 0.2 s into its second pass (x = 2) and PingPong is
  // on its way back at 0.8 (x = 8). Once and ClampForever both show the last pose, but only
  // ClampForever still counts as playing.
  const Case cases[] = {
      {WrapMode::Once, 10, false},
      {WrapMode::Loop, 2, true},
      {WrapMode::PingPong, 8, true},
      {WrapMode::ClampForever, 10, true},
  };
  for (const Case& c : cases) {
    GameObject* go = rig();
    auto* player = go->addComponent<ClipPlayer>();
    player->addClip(AnimationClip::load("Pulse"));
    // Set on the player's state, where it takes the place of the Loop given in the file.
    player->state("Pulse")->wrapMode = c.mode;
    ASSERT_TRUE(player->play("Pulse"));
    frames(60);
    EXPECT_NEAR(go->transform().localPosition().x, c.xAfter1_2s, 1e-3) << static_cast<int>(c.mode);
    EXPECT_EQ(player->isPlaying("Pulse"), c.playing) << static_cast<int>(c.mode);
    destroy(go);
  }
}

TEST_F(AnimationTest, PlayerReplaysItsDefaultClipWhenEnabledAgain) {
  // A pooled effect whose clip holds its last frame: every hand-out must show the clip again.
  GameObject* go = rig();
  auto* player = go->addComponent<ClipPlayer>();
  player->addClip(AnimationClip::load("Pulse"));
  player->state("Pulse")->wrapMode = WrapMode::ClampForever;
  // No name is given, so the default clip starts; here that is Pulse, the only one added.
  player->play();
  frames(60);
  ASSERT_NEAR(go->transform().localPosition().x, 10, 1e-3);
  go->setActive(false);
  // ClampForever does not end by itself, so it is the disabling that stopped it.
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(go->transform().localPosition().x, 10, 1e-3) << "the pose stays while inactive";
  go->setActive(true);
  EXPECT_TRUE(player->isPlaying("Pulse"));
  // No frame has run since the object was enabled, so the first pose must be applied at once;
  // otherwise the old last pose would show.
  EXPECT_NEAR(go->transform().localPosition().x, 0, 1e-3);
  frames(25);
  EXPECT_NEAR(go->transform().localPosition().x, 5, 1e-3);

  // A clip played while the object is inactive is the one that runs when it is enabled.
  player->addClip(AnimationClip::load("Right"));
  go->setActive(false);
  // The request is remembered while inactive and takes precedence over the default clip on
  // enabling.
  player->play("Right");
  go->setActive(true);
  EXPECT_TRUE(player->isPlaying("Right"));
  EXPECT_FALSE(player->isPlaying("Pulse"));
}

TEST_F(AnimationTest, PlayerEventsCallNamedFunctionsOncePerPass) {
  GameObject* go = rig();
  auto* ear = go->addComponent<Listener>();
  auto* player = go->addComponent<ClipPlayer>();
  player->addClip(AnimationClip::load("Pulse"));
  player->play("Pulse");
  // 24 frames are 0.48 s, one frame short of the event.
  frames(24);
  EXPECT_TRUE(ear->heard.empty());
  frames(1);  // 0.5 s
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"hit:half"}));
  // 125 frames in all make 2.5 s, so the event has passed at 0.5, 1.5 and 2.5 s.
  frames(100);  // two more loops
  EXPECT_EQ(ear->heard.size(), 3u);

  // An event nobody takes is logged once, however often it passes.
  int lines = 0;
  // Only messages naming OnHit are counted. The first rig is still playing, but its Listener takes
  // the event and so adds nothing here.
  int sub = Log::subscribe([&](LogLevel, const std::string& m) {
    if (m.find("OnHit") != std::string::npos) ++lines;
  });
  GameObject* deaf = rig();
  auto* p2 = deaf->addComponent<ClipPlayer>();
  p2->addClip(AnimationClip::load("Pulse"));
  p2->play("Pulse");
  // Three seconds bring three passes of the event, yet one message.
  frames(150);
  // The callback holds the local counter by reference, so it must be removed before the test
  // returns.
  Log::unsubscribe(sub);
  EXPECT_EQ(lines, 1);
}

TEST_F(AnimationTest, CrossFadeBlendsAndStopsTheOldClip) {
  GameObject* go = rig();
  auto* player = go->addComponent<ClipPlayer>();
  player->addClip(AnimationClip::load("Left"));
  player->addClip(AnimationClip::load("Right"));
  player->play("Left");
  // Looping gives Left no end of its own, so when it stops later, the fade has stopped it.
  player->state("Left")->wrapMode = WrapMode::Loop;
  frames(2);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0);
  player->crossFade("Right", 0.2f);
  // Half of the 0.2 s fade: 0 * 0.5 + 10 * 0.5 = 5, with both clips still playing.
  frames(5);
  EXPECT_NEAR(go->transform().localPosition().x, 5, 1e-3);
  EXPECT_TRUE(player->isPlaying("Left"));
  frames(5);
  EXPECT_NEAR(go->transform().localPosition().x, 10, 1e-3);
  EXPECT_FALSE(player->isPlaying("Left"));
  EXPECT_TRUE(player->isPlaying("Right"));

  // Sampling a clip at a time shows it whatever plays; the player's stepping then takes over again.
  EXPECT_TRUE(player->sampleAt("Left", 0.3f));
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0);
  EXPECT_FALSE(player->sampleAt("Nope", 0));
  player->stop();
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationTest, AnimatorFollowsTriggersAndBoolsAndReportsItsState) {
  GameObject* go = rig();
  auto* ear = go->addComponent<Listener>();
  auto* anim = go->addComponent<Animator>();
  // The component is added without a controller; naming one puts each layer into its starting
  // state without a frame having run.
  anim->setControllerName("Chip");
  ASSERT_NE(anim->controller(), nullptr);
  EXPECT_TRUE(anim->currentState().isName("Idle"));
  EXPECT_FALSE(anim->isInTransition());
  EXPECT_EQ(anim->layerCount(), 2);
  EXPECT_EQ(anim->layerIndex("NoMotion"), 1);
  EXPECT_EQ(anim->layerIndex("Missing"), -1);
  frames(25);
  EXPECT_NEAR(anim->currentState().normalizedTime, 0.5, 1e-4);

  anim->setTrigger("setBounce");
  // The frame that takes the transition adds no time to the new state, so Bounce is at exactly 0
  // here and the later frame counts can be exact.
  frames(1);
  AnimatorStateInfo s = anim->currentState();
  EXPECT_TRUE(s.isName("Bounce"));
  EXPECT_FLOAT_EQ(s.normalizedTime, 0);
  EXPECT_FLOAT_EQ(s.length, 0.4f);
  frames(10);  // 0.2 s into the bounce: its clip squashes the sprite
  EXPECT_NEAR(go->findChild("Sprite")->transform().localScale().y, 0.6, 1e-4);
  // Brings Bounce to its full 0.4 s, where the event at the end must fire before the state moves
  // on to Idle.
  frames(10);
  EXPECT_TRUE(anim->currentState().isName("Idle")) << "a state that ends goes on to its next";
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"hit:landed"}));
  // A trigger left standing would send Idle back to Bounce within these frames.
  frames(10);
  EXPECT_TRUE(anim->currentState().isName("Idle")) << "the trigger was used up";

  anim->setTrigger("setBounce");
  // Transitions are decided when a frame runs, so a trigger withdrawn before that has no effect.
  anim->resetTrigger("setBounce");
  frames(1);
  EXPECT_TRUE(anim->currentState().isName("Idle"));

  anim->setBool("isHint", true);
  EXPECT_TRUE(anim->getBool("isHint"));
  frames(1);
  EXPECT_TRUE(anim->currentState().isName("Hint"));
  // 0.8 s in a state of 0.5 s gives 1.6: normalized time keeps counting over the loops. Had the
  // any-state transition fired again while isHint stayed true, the value would have fallen back to
  // 0.
  frames(40);
  EXPECT_TRUE(anim->currentState().isName("Hint")) << "an any-state transition does not restart its own state";
  EXPECT_GT(anim->currentState().normalizedTime, 1.5f);
  anim->setBool("isHint", false);
  frames(1);
  EXPECT_TRUE(anim->currentState().isName("Idle"));

  // Layer -1 leaves finding the state to the animator. The start is normalized, so 0.5 means 0.2 s
  // into Bounce, and it takes effect without a frame.
  anim->play("Bounce", -1, 0.5f);
  EXPECT_TRUE(anim->currentState().isName("Bounce"));
  EXPECT_NEAR(anim->currentState().normalizedTime, 0.5, 1e-5);
  // Playing on one layer leaves the other where it was.
  anim->play("NoMotion", anim->layerIndex("NoMotion"));
  EXPECT_TRUE(anim->currentState(1).isName("NoMotion"));
  EXPECT_TRUE(anim->currentState(0).isName("Bounce"));
  // A layer that does not exist gives an empty state info.
  EXPECT_TRUE(anim->currentState(5).name.empty());

  anim->play("Idle");
  anim->speed = 2;
  // 0.2 s at double speed is 0.4 s of the one-second Idle.
  frames(10);
  EXPECT_NEAR(anim->currentState().normalizedTime, 0.4, 1e-4) << "the animator's speed scales its time";
}

TEST_F(AnimationTest, AnimatorStartsAfreshWhenEnabledAndWarnsOfUnknownNames) {
  GameObject* go = rig();
  auto* anim = go->addComponent<Animator>();
  anim->setControllerName("Chip");
  anim->setBool("isHint", true);
  frames(2);
  ASSERT_TRUE(anim->currentState().isName("Hint"));
  go->setActive(false);
  // Enabling resets the parameters along with the state. If isHint survived, the next frame would
  // lead straight back to Hint.
  go->setActive(true);
  EXPECT_TRUE(anim->currentState().isName("Idle"));
  EXPECT_FALSE(anim->getBool("isHint"));

  int lines = 0;
  int sub = Log::subscribe([&](LogLevel, const std::string& m) {
    if (m.find("isBlinking") != std::string::npos) ++lines;
  });
  anim->setBool("isBlinking", true);
  // The second call repeats the same unknown name, and the count below expects a single message
  // for both.
  anim->setBool("isBlinking", true);
  EXPECT_FALSE(anim->getBool("isBlinking"));
  anim->setTrigger("isHint");  // a bool is no trigger
  Log::unsubscribe(sub);
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(anim->currentState().isName("Idle"));

  std::string error;
  // Transitions are checked while parsing, so a target that is not among the layer's states makes
  // the whole controller fail.
  EXPECT_EQ(AnimatorController::parseText(
                R"(<animator><layer name="L"><state name="A"/><transition from="A" to="B" trigger="t"/></layer></animator>)",
                "test", error),
            nullptr);
  EXPECT_NE(error.find("names a state the layer does not have"), std::string::npos) << error;
  // Here t is declared, but as a trigger; a condition must match the parameter's type as well as
  // its name.
  EXPECT_EQ(AnimatorController::parseText(
                R"(<animator><parameter name="t" type="trigger"/><layer name="L"><state name="A"/><state name="B"/><transition from="A" to="B" bool="t"/></layer></animator>)",
                "test", error),
            nullptr);
  EXPECT_NE(error.find("no bool parameter"), std::string::npos) << error;
  for (const char* state : {R"(<state name="A" loop="yes"/>)", R"(<state name="A" speed="fast"/>)"}) {
    std::string xml = std::string("<animator><layer name=\"L\">") + state + "</layer></animator>";
    EXPECT_EQ(AnimatorController::parseText(xml, "test", error), nullptr) << state;
    // The message has to name the state, so that a bad attribute can be found in a long file.
    EXPECT_NE(error.find("state 'A': "), std::string::npos) << error;
  }
}

TEST_F(AnimationTest, TemplatesSetTheAnimationComponents) {
  GameObject* go = Templates::instantiate("AnimatedChip");
  ASSERT_NE(go, nullptr) << Templates::lastError();
  auto* anim = go->getComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->currentState().isName("Idle"));
  auto* player = go->getComponent<ClipPlayer>();
  ASSERT_NE(player, nullptr);
  // Pulse is both the default clip and an item of the list, yet counts once.
  EXPECT_EQ(player->clipCount(), 2u);
  EXPECT_EQ(player->defaultClip(), "Pulse");
  EXPECT_FALSE(player->isPlaying());
  auto* tween = go->getComponent<TweenAnimation>();
  ASSERT_NE(tween, nullptr);
  // One tween pass takes 0.5 s, so it is at the top now; the second Yoyo pass brings it back to 0.
  frames(25);
  EXPECT_NEAR(go->transform().localPosition().y, 50, 1e-3);
  frames(25);
  EXPECT_NEAR(go->transform().localPosition().y, 0, 1e-3);
  tween->restart();
  // 0.2 s of a linear 0.5 s pass to 50 gives 20.
  frames(10);
  EXPECT_NEAR(go->transform().localPosition().y, 20, 1e-3) << "a restart replays from the first start";
  // The restarted tween is still in its first pass, so it is the disabling that ends it, not its
  // own length.
  go->setActive(false);
  EXPECT_FALSE(tween->tween().isActive()) << "disabling kills its tween";
}

}  // namespace
