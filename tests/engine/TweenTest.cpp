// The tween engine through the frame loop: timing, loops, sequences, controls and target lifetimes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// A drawing stand-in that is a colour, alpha and fill target at once.
struct Swatch : Component, ColorTarget, AlphaTarget, FillTarget {
  Color c = Color::white();
  // The colour test counts on these starts: alpha going from 1 to 0.5 reads 0.75 half way, and
  // fill going from 0 to 1 reads 0.5.
  float a = 1, f = 0;
  Color color() const override { return c; }
  void setColor(const Color& v) override { c = v; }
  float alpha() const override { return a; }
  void setAlpha(float v) override { a = v; }
  float fillAmount() const override { return f; }
  void setFillAmount(float v) override { f = v; }
};

// Every expected value below is worked out from the frame length, so a change of the fixture's
// rate shifts the frame counts and the positions alike.
class TweenTest : public testing_support::EngineFixture {
 protected:
  // 50 frames per second: one frame is 0.02 s.
  GameObject* make(const std::string& name = "Obj", GameObject* parent = nullptr) {
    return GameObject::create(name, parent);
  }
  // Reads the local position, the same value localMoveX drives, so a parent's position would not
  // disturb the result.
  float x(GameObject* g) { return g->transform().localPosition().x; }
};

// The tween lasts 0.5 s, which is 25 frames. With a linear ease each frame adds 4 units, giving 40
// after 10 frames and 96 after 24, and the 25th frame must land on exactly 100.
TEST_F(TweenTest, MoveReachesItsEndOnTheFrameItsTimeIsUpAndFollowsTheEase) {
  auto* g = make();
  int completed = 0;
  Tween t = Tweens::localMoveX(g->transform(), 100, 0.5f).setEase(Ease::Linear).onComplete([&] { ++completed; });
  frames(10);
  EXPECT_NEAR(x(g), 40, 1e-3);  // 10 of 25 frames
  frames(14);
  EXPECT_NEAR(x(g), 96, 1e-3);
  EXPECT_TRUE(t.isActive());
  frames(1);
  EXPECT_FLOAT_EQ(x(g), 100);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.isActive()) << "auto-killed at its end";
  // Frames past the end show that the finished tween does not report its completion a second time.
  frames(5);
  EXPECT_EQ(completed, 1);

  auto* h = make();
  // OutBack overshoots its end. With u = -0.4 the formula below gives 1 - 0.1729 + 0.2723, about
  // 1.099, so x is near 110 at this point, beyond the target of 100.
  Tweens::localMoveX(h->transform(), 100, 0.5f).setEase(Ease::OutBack);
  frames(15);  // t = 0.6
  double u = 0.6 - 1;
  EXPECT_NEAR(x(h), 100 * (1 + 2.70158 * u * u * u + 1.70158 * u * u), 1e-2);
}

// Delay and tween take five frames each. The object is moved in between, so the test can tell a
// start value read at creation from one read when the delay is over.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  auto* g = make();
  std::vector<std::string> events;
  Tweens::localMoveX(g->transform(), 10, 0.1f)
      .setDelay(0.1f)
      .setEase(Ease::Linear)
      .onStart([&] { events.push_back("start@" + std::to_string(Time::frameCount())); });
  frames(2);
  // From here the tween covers 5 to 10 in five frames, one unit a frame. Had it kept the 0 it saw
  // at creation, x would be 2 instead of 6 one frame after the start.
  g->transform().setLocalPosition({5, 0, 0});  // moved during the delay
  frames(3);                                    // delay over at frame 5
  EXPECT_FLOAT_EQ(x(g), 5);
  frames(1);
  EXPECT_NEAR(x(g), 6, 1e-3);
  frames(4);
  EXPECT_FLOAT_EQ(x(g), 10);
  // A single entry shows that onStart runs once, at the end of the delay and not when the tween is
  // built.
  EXPECT_EQ(events, (std::vector<std::string>{"start@5"}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalWithCounts) {
  struct Case {
    LoopType type;
    int loops;
    // Seven samples cover 0.7 s, so even three loops (0.6 s) leave one sample after the end, which
    // must repeat the resting value. Yoyo with two loops ends at 0.4 s, back at 0, and rests for
    // the last three samples.
    std::vector<float> atQuarterSteps;  // x every 0.1 s of a 0.2 s linear tween to 10
    float end;
  };
  const Case cases[] = {
      {LoopType::Restart, 3, {5, 0, 5, 0, 5, 10, 10}, 10},
      {LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}, 10},
      {LoopType::Yoyo, 2, {5, 10, 5, 0, 0, 0, 0}, 0},
      {LoopType::Incremental, 3, {5, 10, 15, 20, 25, 30, 30}, 30},
  };
  for (const Case& c : cases) {
    // A new object per case puts x back at 0, since a tween starts from wherever its target
    // stands.
    auto* g = make();
    int steps = 0, completes = 0;
    Tweens::localMoveX(g->transform(), 10, 0.2f)
        .setEase(Ease::Linear)
        .setLoops(c.loops, c.type)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { ++completes; });
    std::vector<float> seen;
    for (size_t i = 0; i < c.atQuarterSteps.size(); ++i) {
      frames(5);
      // Rounding to thousandths removes float noise, which lets the whole vector be compared with
      // plain equality.
      seen.push_back(std::round(x(g) * 1000) / 1000);
    }
    std::vector<float> want = c.atQuarterSteps;
    if (c.type == LoopType::Restart) want[1] = want[3] = 0;  // a loop boundary shows the next loop's start
    EXPECT_EQ(seen, want) << "loop type " << static_cast<int>(c.type) << " x" << c.loops;
    // The last loop counts as a step too, so steps equals the loop count while onComplete fires
    // once for the whole tween.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(x(g), c.end);
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  auto* g = make();
  int steps = 0;
  Tween t = Tweens::localMoveX(g->transform(), 10, 0.1f).setLoops(-1, LoopType::Yoyo).onStepComplete([&] { ++steps; });
  // 250 frames are 5 s, and at 0.1 s a loop that makes 50 steps.
  frames(250);
  EXPECT_TRUE(t.isActive());
  EXPECT_EQ(steps, 50);
  t.complete();  // has no end to jump to
  EXPECT_TRUE(t.isActive());
  t.kill();
  EXPECT_FALSE(t.isActive());
}

// Both tweens last 1 s and run side by side, so the same frames give two readings: 25 frames at
// scale 0 move b by 0.5 s and a by nothing, and 25 more at scale 0.5 add another 0.5 s to b but
// 0.25 s to a.
TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
  auto* a = make("Scaled");
  auto* b = make("Unscaled");
  Tweens::localMoveX(a->transform(), 100, 1).setEase(Ease::Linear);
  Tweens::localMoveX(b->transform(), 100, 1).setEase(Ease::Linear).setUnscaledTime();
  Time::setTimeScale(0);
  frames(25);
  EXPECT_FLOAT_EQ(x(a), 0) << "paused game time holds scaled tweens";
  EXPECT_NEAR(x(b), 50, 1e-3);
  Time::setTimeScale(0.5f);
  frames(25);
  EXPECT_NEAR(x(a), 25, 1e-3);
  EXPECT_FLOAT_EQ(x(b), 100);
  // The scale is set through a static call and would otherwise still halve the speed of the next
  // tween, which is to be measured with its own scale alone.
  Time::setTimeScale(1);

  auto* c = make("Own scale");
  // A tween's own scale of 2 runs 1 s of tween time in 0.5 s of game time, which is 25 frames.
  Tweens::localMoveX(c->transform(), 100, 1).setEase(Ease::Linear).setTimeScale(2);
  frames(25);
  EXPECT_FLOAT_EQ(x(c), 100);
}

// Builds one timeline with each kind of placement and then samples it at chosen frames. Append
// adds at the current end, join starts together with the last appended tween, insert takes an
// absolute time, and a prepended interval pushes back all that is already there.
TEST_F(TweenTest, SequencePlacesAppendJoinInsertPrependIntervalsAndCallbacks) {
  auto* g = make();
  Transform& t = g->transform();
  std::vector<std::string> log;
  // Notes the frame number with the name, so the final log checks the order and the time of the
  // callbacks together.
  auto note = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); };
  Sequence s = Tweens::sequence();
  s.append(Tweens::localMoveX(t, 10, 0.2f).setEase(Ease::Linear))                  // 0.1 - 0.3 after prepend
      .join(Tweens::scale(t, 2, 0.4f).setEase(Ease::Linear))                       // 0.1 - 0.5
      .appendInterval(0.1f)                                                         // 0.5 - 0.6
      .appendCallback([&] { note("cb"); })                                          // 0.6
      .append(Tweens::localMoveY(t, 5, 0.2f).setEase(Ease::Linear))                 // 0.6 - 0.8
      .insert(0.7f, Tweens::localRotate(t, {0, 0, 90}, 0.2f).setEase(Ease::Linear))  // 0.8 - 1.0 after prepend
      .prependInterval(0.1f);
  s.onComplete([&] { note("done"); });
  // Before the prepend the inserted rotation ends last, at 0.7 + 0.2 = 0.9 s. The prepended 0.1 s
  // makes it 1.0.
  EXPECT_FLOAT_EQ(s.duration(), 1.0f);
  frames(5);  // 0.1: nothing has started
  EXPECT_FLOAT_EQ(x(g), 0);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  frames(5);  // 0.2
  EXPECT_NEAR(x(g), 5, 1e-3);
  // The scale runs from 1 to 2 over 0.4 s starting at 0.1. At 0.2 it is a quarter through, and at
  // 0.4 it is three quarters through, hence 1.25 here and 1.75 below.
  EXPECT_NEAR(t.localScale().x, 1.25, 1e-3);
  frames(10);  // 0.4
  EXPECT_FLOAT_EQ(x(g), 10);
  EXPECT_NEAR(t.localScale().x, 1.75, 1e-3);
  frames(15);  // 0.7
  EXPECT_NEAR(t.localPosition().y, 2.5, 1e-3);
  // The insert time of 0.7 was given before the prepend, so the rotation starts at 0.8 and must
  // still be untouched here.
  EXPECT_FLOAT_EQ(t.localEulerAngles().z, 0);
  frames(5);  // 0.8
  EXPECT_FLOAT_EQ(t.localPosition().y, 5);
  frames(5);  // 0.9
  EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-3);
  frames(5);
  EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3);
  // The callback at 0.6 s falls on frame 30 and the end at 1.0 s on frame 50.
  EXPECT_EQ(log, (std::vector<std::string>{"cb@30", "done@50"}));
  EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, SequenceOfScaleAndYoyoRotationsKeepsDurationsAndCounts) {
  auto* g = make();
  Transform& t = g->transform();
  int swings = 0;
  Sequence s = Tweens::sequence();
  s.append(Tweens::scale(t, 1.3f, 0.3f))
      .append(Tweens::localRotate(t, {0, 0, -15}, 0.1f))
      .append(Tweens::localRotate(t, {0, 0, 15}, 0.2f).setLoops(8, LoopType::Yoyo).onStepComplete([&] { ++swings; }))
      .append(Tweens::localRotate(t, {0, 0, 0}, 0.1f))
      .append(Tweens::scale(t, 1, 0.3f));
  // A looping item takes up all its loops on the timeline: 0.3 + 0.1 + 8 x 0.2 + 0.1 + 0.3 = 2.4
  // s. That is 120 frames, so the sequence must still run after 119.
  EXPECT_NEAR(s.duration(), 2.4f, 1e-5);
  frames(119);
  EXPECT_TRUE(s.isActive());
  frames(1);
  EXPECT_FALSE(s.isActive());
  // Eight is an even number of yoyo loops, so the swing finishes back at -15 degrees, and the next
  // item turns from there to 0.
  EXPECT_EQ(swings, 8);
  EXPECT_NEAR(t.localScale().x, 1, 1e-5);
  EXPECT_NEAR(t.localEulerAngles().z, 0, 1e-4);
}

// One pass takes 0.4 s, or 20 frames. The second tween starts where the first one ends, so its
// half way point is 15, and three passes end on frame 60.
TEST_F(TweenTest, SequenceLoopsRestartTheItemsAndFireCallbacksEachLoop) {
  auto* g = make();
  int calls = 0, steps = 0;
  Sequence s = Tweens::sequence();
  s.appendCallback([&] { ++calls; })
      .append(Tweens::localMoveX(g->transform(), 10, 0.2f).setEase(Ease::Linear))
      .append(Tweens::localMoveX(g->transform(), 20, 0.2f).setEase(Ease::Linear));
  s.setLoops(3, LoopType::Restart).onStepComplete([&] { ++steps; });
  frames(15);  // 0.3: loop 0, second tween half way
  EXPECT_NEAR(x(g), 15, 1e-3);
  frames(10);  // 0.5: loop 1 at 0.1
  EXPECT_NEAR(x(g), 5, 1e-3) << "a restarted loop begins again from the first tween's start";
  frames(35);
  EXPECT_FLOAT_EQ(x(g), 20);
  // The callback sits at time 0 of the timeline and still fires on each of the three passes, the
  // first included.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(s.isActive());

  auto* h = make();
  Sequence y = Tweens::sequence();
  y.append(Tweens::localMoveX(h->transform(), 10, 0.2f).setEase(Ease::Linear))
      .append(Tweens::localMoveX(h->transform(), 20, 0.2f).setEase(Ease::Linear));
  // The second pass plays the whole timeline backwards: 0.5 s is 0.1 s into the way back, which is
  // 0.3 on the timeline, inside the second tween. The end at 0.8 s brings x back to 0.
  y.setLoops(2, LoopType::Yoyo);
  frames(25);  // 0.5: going back, at 0.3 of the timeline
  EXPECT_NEAR(x(h), 15, 1e-3);
  frames(10);  // 0.7: at 0.1
  EXPECT_NEAR(x(h), 5, 1e-3);
  frames(5);
  EXPECT_FLOAT_EQ(x(h), 0);
  EXPECT_FALSE(y.isActive());
}

// The tweens share one object and run one after another, so each starts where the previous one
// left x: 5, then 50, then 70. The log collects which callbacks ran and in what order.
TEST_F(TweenTest, KillCompleteAndPause) {
  auto* g = make();
  std::vector<std::string> log;
  Tween a = Tweens::localMoveX(g->transform(), 10, 0.2f).setEase(Ease::Linear)
                .onComplete([&] { log.push_back("a done"); })
                .onKill([&] { log.push_back("a killed"); });
  frames(5);
  a.kill();
  frames(5);
  EXPECT_NEAR(x(g), 5, 1e-3) << "a plain kill leaves the value where it was";

  Tween b = Tweens::localMoveX(g->transform(), 50, 0.2f).onComplete([&] { log.push_back("b done"); });
  frames(2);
  // Killing with true first jumps to the end value and runs onComplete, unlike the plain kill
  // above.
  b.kill(true);
  EXPECT_FLOAT_EQ(x(g), 50);

  Tween c = Tweens::localMoveX(g->transform(), 70, 1).setDelay(1).onComplete([&] { log.push_back("c done"); });
  c.complete();  // even before it started
  EXPECT_FLOAT_EQ(x(g), 70);
  EXPECT_FALSE(c.isActive());
  // "a done" must be missing, because a plain kill reports onKill but not a completion.
  EXPECT_EQ(log, (std::vector<std::string>{"a killed", "b done", "c done"}));

  Tween d = Tweens::localMoveX(g->transform(), 80, 0.2f).setEase(Ease::Linear);
  frames(5);
  d.pause();
  // The pause lasts longer than the rest of the tween would need, so x staying at 75 proves that
  // no time was taken in. After play, the remaining five frames finish the way to 80.
  frames(20);
  EXPECT_NEAR(x(g), 75, 1e-3);
  EXPECT_FALSE(d.isPlaying());
  d.play();
  frames(5);
  EXPECT_FLOAT_EQ(x(g), 80);
}

TEST_F(TweenTest, RestartOfAKeptTweenReplaysFromItsStart) {
  auto* g = make();
  // Without auto-kill a finished tween stays active, which is what makes the later restart
  // possible.
  Tween t = Tweens::localMoveX(g->transform(), 10, 0.2f).setEase(Ease::Linear).setAutoKill(false);
  frames(10);
  EXPECT_TRUE(t.isComplete());
  EXPECT_TRUE(t.isActive());
  t.restart();
  // Restart puts the start value back at once, before another frame has run.
  EXPECT_FLOAT_EQ(x(g), 0);
  frames(5);
  EXPECT_NEAR(x(g), 5, 1e-3);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweenWithoutTouchingIt) {
  auto* g = make();
  int completed = 0, killed = 0;
  Tween t = Tweens::scale(g->transform(), 3, 1).onComplete([&] { ++completed; }).onKill([&] { ++killed; });
  // A callback capturing a handle to an object that goes away.
  Ref<GameObject> handle(g);
  // This tween has no target object, so destroying g does not end it. It finishes on its own after
  // five frames, three of them after the destroy, and its callback has to look the object up
  // through the handle.
  Tween u = Tweens::to<float>([] { return 0.0f; }, [](float) {}, 1, 0.1f).onComplete([handle] {
    if (GameObject* o = handle.get()) o->setName("touched");
  });
  frames(2);
  destroy(g);
  frames(10);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(u.isActive());
  // Finished and killed tweens must both have left the engine's list, not merely report themselves
  // inactive.
  EXPECT_EQ(engine->tweens().count(), 0u);

  // A sequence bound through its first tween dies with that target too.
  auto* h = make();
  Sequence s = Tweens::sequence();
  s.append(Tweens::localMoveX(h->transform(), 5, 1));
  frames(1);
  destroy(h);
  frames(1);
  EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, KillByObjectWithOrWithoutChildrenAndIsTweening) {
  auto* parent = make("Parent");
  auto* child = make("Child", parent);
  auto* other = make("Other");
  Tween p = Tweens::localMoveX(parent->transform(), 1, 1);
  Tween c = Tweens::localMoveX(child->transform(), 1, 1);
  Tween o = Tweens::localMoveX(other->transform(), 1, 1);
  Sequence s = Tweens::sequence();
  // The sequence starts on other and reaches the child only in its second item, so finding it by
  // child means that the items are searched as well as the first target.
  s.append(Tweens::scale(other->transform(), 2, 1)).append(Tweens::scale(child->transform(), 2, 1));
  EXPECT_TRUE(Tweens::isTweening(child));
  // The return value counts what was killed. Without the children flag that is p alone.
  EXPECT_EQ(Tweens::kill(parent), 1);
  EXPECT_TRUE(c.isActive());
  EXPECT_EQ(Tweens::kill(parent, true), 2) << "the child's tween and the sequence that drives the child";
  EXPECT_FALSE(c.isActive());
  EXPECT_FALSE(s.isActive());
  EXPECT_FALSE(Tweens::isTweening(child));
  EXPECT_TRUE(o.isActive());
  // The sequence also had other as a target but is already dead, so o is the one tween left to
  // complete.
  EXPECT_EQ(Tweens::complete(other), 1);
  EXPECT_FLOAT_EQ(x(other), 1);
}

TEST_F(TweenTest, KillInsideACallbackAndTweensMadeInTheTweenStep) {
  auto* g = make();
  Tween second;
  Tweens::localMoveX(g->transform(), 10, 0.1f).setEase(Ease::Linear).onComplete([&] {
    // The callback runs in the middle of the tween step. The new tween must not take in time in
    // that same step, or x would read 12 on this frame instead of 10.
    second = Tweens::localMoveX(g->transform(), 20, 0.1f).setEase(Ease::Linear);
  });
  frames(5);
  EXPECT_FLOAT_EQ(x(g), 10) << "a tween made in the tween step waits for the next frame";
  frames(1);
  EXPECT_NEAR(x(g), 12, 1e-3);

  Tween self;
  // The lambda holds self by reference, and the assignment is done before the first update runs,
  // so the callback kills the very tween that is calling it.
  self = Tweens::localMoveY(g->transform(), 10, 1).onUpdate([&] { self.kill(); });
  frames(1);
  EXPECT_FALSE(self.isActive());
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrMakeFullTurns) {
  auto* g = make();
  Transform& t = g->transform();
  t.setLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees, so half of it reads 360. A plain interpolation of
  // the numbers would pass 180.
  Tweens::localRotate(t, {0, 0, 10}, 0.2f).setEase(Ease::Linear);
  frames(5);
  EXPECT_NEAR(t.localEulerAngles().z, 360, 1e-3) << "through 360, not back through 180";

  auto* w = make("Wheel");
  // Beyond360 takes the angle as given: 2880 degrees are eight turns, and half the time gives
  // 1440, unwrapped.
  Tweens::localRotate(w->transform(), {0, 0, 2880}, 1, RotateMode::Beyond360).setEase(Ease::Linear).setRelative();
  frames(25);
  EXPECT_NEAR(w->transform().localEulerAngles().z, 1440, 1e-2);
  frames(25);
  EXPECT_NEAR(w->transform().localEulerAngles().z, 2880, 1e-2);

  auto* d = make("Dial");
  // 1860 is five turns and 60 degrees. The angle has to read back in full and not reduced to 60.
  Tweens::localRotate(d->transform(), {0, 0, 1860}, 1, RotateMode::Beyond360).setEase(Ease::OutCubic);
  frames(50);
  EXPECT_NEAR(d->transform().localEulerAngles().z, 1860, 1e-2);
}

TEST_F(TweenTest, FadeColourFillAndGenericValues) {
  auto* g = make();
  auto* sw = g->addComponent<Swatch>();
  sw->c = Color(1, 0, 0, 1);
  // Swatch implements both interfaces, so the casts choose which overload of fade is meant: the
  // one for the alpha within a colour or the one for a separate alpha value.
  Tweens::fade(static_cast<ColorTarget&>(*sw), 0, 0.2f).setEase(Ease::Linear);
  Tweens::fade(static_cast<AlphaTarget&>(*sw), 0.5f, 0.2f).setEase(Ease::Linear);
  Tweens::fill(*sw, 1, 0.2f).setEase(Ease::Linear);
  frames(5);
  EXPECT_NEAR(sw->c.a, 0.5, 1e-4);
  EXPECT_FLOAT_EQ(sw->c.r, 1) << "a fade keeps the colour";
  EXPECT_NEAR(sw->a, 0.75, 1e-4);
  EXPECT_NEAR(sw->f, 0.5, 1e-4);
  // The fade above still has five frames to go while this tween runs. This one lasts ten and so
  // writes last, which is why the alpha ends at 1 and not at 0.
  Tweens::color(*sw, Color(0, 0, 1, 1), 0.2f).setEase(Ease::Linear);
  frames(10);
  EXPECT_NEAR(sw->c.b, 1, 1e-4);
  EXPECT_NEAR(sw->c.a, 1, 1e-4);

  Vec2 v{};
  // Half way the raw value is (1.8, -1.2) and at the end (3.6, -2.4). Snapping rounds to the
  // nearest whole number, giving (2, -1) and (4, -2).
  Tweens::to<Vec2>([&] { return v; }, [&](Vec2 n) { v = n; }, {3.6f, -2.4f}, 0.2f).setEase(Ease::Linear).setSnapping();
  frames(5);
  EXPECT_EQ(v, Vec2(2, -1)) << "snapped to whole units";
  frames(5);
  EXPECT_EQ(v, Vec2(4, -2));

  // A fade dies with the component it fades.
  Tween f = Tweens::fade(static_cast<AlphaTarget&>(*sw), 0, 1);
  destroy(sw);
  frames(2);
  EXPECT_FALSE(f.isActive());
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyStartedAndShakesRepeatWithTheSeed) {
  auto* g = make();
  Transform& t = g->transform();
  t.setLocalScale({1, 1, 1});
  float peak = 0;
  // The punch pushes the scale up by at most 0.1 from 1, so the peak must come close to 1.1
  // without passing it.
  Tweens::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1).onUpdate([&] { peak = std::max(peak, t.localScale().x); });
  frames(10);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  EXPECT_GT(peak, 1.05f);
  EXPECT_LE(peak, 1.1f);

  auto shakeTrail = [&](uint32_t seed) {
    // Each run starts the engine anew with its seed and builds its own camera, so two runs differ
    // in the seed alone. Objects made before this call are not used afterwards.
    start(50, seed);
    auto* cam = GameObject::create("Camera");
    cam->transform().setLocalPosition({0, 0, -10});
    std::vector<Vec3> trail;
    Tweens::shakePosition(cam->transform(), 1.3f, 20, 10, 90, false, true).onUpdate([&] {
      trail.push_back(cam->transform().localPosition());
    });
    // 70 frames are 1.4 s, longer than the 1.3 s shake. The tween is therefore over before trail,
    // which its callback holds by reference, goes out of scope.
    frames(70);
    EXPECT_EQ(cam->transform().localPosition(), Vec3(0, 0, -10));
    float reach = 0;
    for (auto& p : trail) {
      EXPECT_FLOAT_EQ(p.z, -10);
      reach = std::max(reach, std::hypot(p.x, p.y));
    }
    EXPECT_GT(reach, 5);
    EXPECT_LE(reach, 20.01f);
    return trail;
  };
  auto first = shakeTrail(7);
  EXPECT_EQ(first, shakeTrail(7));
  EXPECT_NE(first, shakeTrail(8));
}

TEST_F(TweenTest, ATweenInsideASequenceIsControlledOnlyThroughIt) {
  auto* g = make();
  Tween inner = Tweens::localMoveX(g->transform(), 10, 0.2f).setEase(Ease::Linear);
  Sequence s = Tweens::sequence();
  s.append(inner);
  // Ignored, because the sequence owns the tween by now. It keeps moving and reaches 5 after five
  // of its ten frames.
  inner.kill();
  frames(5);
  EXPECT_TRUE(inner.isActive());
  EXPECT_NEAR(x(g), 5, 1e-3);
  frames(1);
  // A running tween cannot join a sequence.
  Tween running = Tweens::localMoveY(g->transform(), 10, 1);
  frames(1);
  Sequence late = Tweens::sequence();
  late.append(running);
  // The refused tween adds no length to the sequence.
  EXPECT_NEAR(late.duration(), 0, 1e-6);
  s.kill();
  EXPECT_FALSE(inner.isActive()) << "killing the sequence kills what it holds";
}

TEST_F(TweenTest, WaitForCompletionResumesARoutineAfterTheTween) {
  struct Mover : Component {
    std::vector<std::string>* log = nullptr;
    Routine run() {
      Tween t = Tweens::localMoveX(transform(), 10, 0.1f);
      co_await t.waitForCompletion();
      log->push_back("after tween @" + std::to_string(Time::frameCount()) + " x=" +
                     std::to_string(static_cast<int>(transform().localPosition().x)));
    }
  };
  std::vector<std::string> log;
  auto* m = make()->addComponent<Mover>();
  // run() writes through this pointer, so it has to be set before the routine starts.
  m->log = &log;
  frames(1);
  m->startRoutine(m->run());
  frames(8);
  // The tween itself takes five frames. The routine resumes on frame 7 and must find x already at
  // its end of 10.
  EXPECT_EQ(log, (std::vector<std::string>{"after tween @7 x=10"}));
}

}  // namespace
