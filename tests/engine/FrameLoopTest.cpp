/*
 * Checks the order of work inside a frame and the clock that drives it. Probe components and phase
 * hooks append numbered strings to one shared vector, and the digit gives the place expected
 * within a frame. The timing tests step the engine by whole frames and compare the time, delta and
 * frame count with exact arithmetic, so they do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

class FrameLoopTest : public testing_support::EngineFixture {};

namespace {
// out must be set before the first frame runs, as start() writes through it unchecked.
struct PhaseProbe : Component {
  std::vector<std::string>* out = nullptr;
  bool first = true;
  void start() override { out->push_back("2:start"); }
  void update() override {
    out->push_back("3:update");
    // The routines are started once; otherwise later frames would log them again.
    if (!first) return;
    first = false;
    startRoutine(frameWaiter());
    startRoutine(endWaiter());
    destroy(GameObject::create("Doomed"));
  }
  void lateUpdate() override { out->push_back("6:lateUpdate"); }
  Routine frameWaiter() {
    // Resumes in the following frame, after update and before the tweens, while endOfFrame() below
    // resumes in the same frame, after drawing.
    co_await nextFrame();
    out->push_back("4:routine");
  }
  Routine endWaiter() {
    co_await endOfFrame();
    out->push_back("8:endOfFrame");
  }
};
struct DestroyProbe : Component {
  std::vector<std::string>* out = nullptr;
  void onDestroy() override { out->push_back("9:destroy"); }
};
}  // namespace

TEST_F(FrameLoopTest, PhasesRunInTheFixedOrder) {
  std::vector<std::string> seen;
  auto& rt = engine->runtime();
  rt.addHook(Phase::Events, [&] { seen.push_back("1:events"); });
  rt.addHook(Phase::Tweens, [&] { seen.push_back("5:tweens"); });
  rt.addHook(Phase::Draw, [&] { seen.push_back("7:draw"); });
  auto* probe = GameObject::create("Probe")->addComponent<PhaseProbe>();
  probe->out = &seen;
  auto* keeper = GameObject::create("Keeper");
  keeper->addComponent<DestroyProbe>()->out = &seen;
  // The probe's first update starts the routines; a second object is destroyed in frame 2.
  frames(1);
  seen.clear();
  frames(1);
  // Destruction waits for the end of the next frame. Had onDestroy() run here, the clear below
  // would have wiped its entry.
  world().destroy(keeper);
  seen.clear();
  frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"1:events", "3:update", "5:tweens", "6:lateUpdate", "7:draw",
                                            "9:destroy"}));
}

TEST_F(FrameLoopTest, FirstFramePhasesIncludeStartRoutineAndEndOfFrame) {
  std::vector<std::string> seen;
  auto& rt = engine->runtime();
  rt.addHook(Phase::Events, [&] { seen.push_back("1:events"); });
  rt.addHook(Phase::Tweens, [&] { seen.push_back("5:tweens"); });
  rt.addHook(Phase::Draw, [&] { seen.push_back("7:draw"); });
  GameObject::create("Probe")->addComponent<PhaseProbe>()->out = &seen;
  frames(2);
  // The second frame begins at the second "1:events"; it has no start, and the routine waiting for
  // the next frame appears in it.
  std::vector<std::string> expected = {"1:events", "2:start",  "3:update",     "5:tweens",    "6:lateUpdate",
                                       "7:draw",   "8:endOfFrame", "1:events", "3:update", "4:routine",
                                       "5:tweens", "6:lateUpdate", "7:draw"};
  EXPECT_EQ(seen, expected);
}

TEST_F(FrameLoopTest, HeadlessFramesAdvanceExactlyOneOverTheTargetRate) {
  struct Case {
    int fps;
  };
  for (Case c : {Case{50}, Case{30}}) {
    // Starting anew resets time and frame count, so both rates are measured from zero.
    start(c.fps);
    for (int i = 0; i < 10; ++i) {
      engine->frame();
      EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), static_cast<float>(1.0 / c.fps));
    }
    // The tolerance is tighter than float precision: ten rounded float deltas of 1/30 would
    // already miss it.
    EXPECT_NEAR(Time::timeAsDouble(), 10.0 / c.fps, 1e-12);
    EXPECT_EQ(Time::frameCount(), 10u);
  }
}

TEST_F(FrameLoopTest, TargetRateSwitchesAtRunTime) {
  start(50);
  frames(50);
  EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
  engine->runtime().setTargetFrameRate(30);
  frames(30);
  // 50 frames at 1/50 and 30 at 1/30 are one second each.
  EXPECT_NEAR(Time::timeAsDouble(), 2.0, 1e-9);
  engine->runtime().setTargetFrameRate(0);  // refused
  EXPECT_EQ(engine->runtime().targetFrameRate(), 30);
}

TEST_F(FrameLoopTest, TimeScaleScalesDeltaAndMaximumDeltaCapsIt) {
  Time::setTimeScale(0.5f);
  frames(1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
  // Back to full scale, so that the cap alone turns 0.02 into 0.01.
  Time::setTimeScale(1);
  Time::setMaximumDeltaTime(0.01f);
  frames(1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
}

TEST_F(FrameLoopTest, RunStopsWhenQuitIsAsked) {
  struct Quitter : Component {
    void update() override {
      if (Time::frameCount() == 7) Runtime::current().requestQuit();
    }
  };
  GameObject::create("Q")->addComponent<Quitter>();
  engine->run(100);
  // The count stays at the frame that asked to quit, well short of the 100 allowed.
  EXPECT_EQ(Time::frameCount(), 7u);
}
