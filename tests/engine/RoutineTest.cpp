/*
 * Checks the engine's routines (C++ coroutines) by having them write notes stamped with the frame
 * number and comparing the whole log after a fixed number of frames. The routine bodies take raw
 * pointers to their owner or to flags of the test, and startRoutine runs their first step; after
 * that they move on as frames(n) advances the engine. Expected stamps therefore depend on how many
 * frames ran before the start. Tests that loop over cases call start() for a fresh engine and drop
 * the cached host before using it again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Owns routines in tests; notes the frame at each step.
struct Host : Component {
  std::vector<std::string> log;
  // Steps that run before the first frame are stamped @0, which is why some expected logs begin
  // with tick@0.
  void note(const std::string& s) { log.push_back(s + "@" + std::to_string(Time::frameCount())); }
};

// Two waits split three notes, so a start in frame 1 gives a@1, b@2 and c@3.
Routine steps(Host* h) {
  h->note("a");
  co_await nextFrame();
  h->note("b");
  co_await nextFrame();
  h->note("c");
}

Routine waitSeconds(Host* h, double s, bool real) {
  // One co_await serves both clocks, so the two calls must give types that the conditional
  // operator can bring together.
  co_await (real ? realSeconds(s) : seconds(s));
  h->note("done");
}

Routine waitUntil(Host* h, bool* flag) {
  // Only the pointer is captured and the flag is read at each check, so the caller's bool must
  // outlive the routine.
  co_await until([flag] { return *flag; });
  h->note("until");
}

Routine waitWhile(Host* h, bool* flag) {
  // Goes on once the flag is false, the reverse of waitUntil.
  co_await whileTrue([flag] { return *flag; });
  h->note("while");
}

Routine child(Host* h, int n) {
  // Each pass costs one frame: with n = 2 and a start in frame 1 the note comes in frame 3. With n
  // = 0 there is no wait and the note is made in the first step.
  for (int i = 0; i < n; ++i) co_await nextFrame();
  h->note("child-end");
}

Routine parentJoining(Host* h, Host* other) {
  h->note("parent-start");
  // The child is started as a routine of its own, owned by the other host, and the parent then
  // waits on its handle. The two owners can differ, so they can also end at different times.
  co_await other->startRoutine(child(other, 2));
  h->note("parent-resumed");
}

Routine parentNested(Host* h) {
  // Here the inner routine is awaited directly instead of being started, so there is no separate
  // handle and it runs under the owner of the outer one.
  co_await child(h, 1);
  h->note("after-nested");
}

// The handle is passed by address because startRoutine returns it only after the first step has
// run. The variable it points to must live until the stop below.
Routine selfStopping(Host* h, RoutineHandle* self) {
  co_await nextFrame();  // the caller has the handle by now
  h->note("step");
  h->stopRoutine(*self);
  h->note("rest-of-step");
  co_await nextFrame();
  h->note("never");
}

// Has no end of its own, so a handle that reports done proves that something stopped it.
Routine forever(Host* h) {
  for (;;) {
    h->note("tick");
    co_await nextFrame();
  }
}

}  // namespace

class RoutineTest : public testing_support::EngineFixture {
 protected:
  // Creates the object on first use. start() does not clear the cached pointer, so a test that
  // restarts the engine must null host_ first or it would go on with a host from before the
  // restart.
  Host* host() {
    if (!host_) host_ = GameObject::create("Host")->addComponent<Host>();
    return host_;
  }
  Host* host_ = nullptr;
};

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
  // Moves the count to 1, so the step that runs inside startRoutine is stamped a@1.
  frames(1);
  host()->startRoutine(steps(host()));
  EXPECT_EQ(host()->log, (std::vector<std::string>{"a@1"}));
  frames(2);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
}

TEST_F(RoutineTest, SecondsWaitsCountWholeFramesOfScaledOrUnscaledTime) {
  struct Case {
    double seconds;
    bool real;
    float timeScale;
    const char* expected;
  };
  const Case cases[] = {
      {0.1, false, 1.0f, "done@5"},   // 5 frames of 0.02 s
      {0.0, false, 1.0f, "done@1"},   // zero still waits for the next frame
      {0.1, false, 0.5f, "done@10"},  // half speed
      {0.1, true, 0.0f, "done@5"},    // unscaled ignores a paused clock
  };
  for (const Case& c : cases) {
    // The frame count begins again at 0 for each case, so the expected stamps equal the number of
    // frames waited.
    start();
    host_ = nullptr;
    Time::setTimeScale(c.timeScale);
    host()->startRoutine(waitSeconds(host(), c.seconds, c.real));
    // Twelve frames cover the slowest case: at half speed a frame adds 0.01 s, so 0.1 s is reached
    // at frame 10.
    frames(12);
    ASSERT_EQ(host()->log.size(), 1u) << c.seconds << " real=" << c.real;
    EXPECT_EQ(host()->log[0], c.expected) << c.seconds << " real=" << c.real << " scale=" << c.timeScale;
  }
}

TEST_F(RoutineTest, TimeScaleZeroPausesScaledWaitsOnly) {
  Time::setTimeScale(0);
  host()->startRoutine(waitSeconds(host(), 0.1, false));
  host()->startRoutine(waitSeconds(host(), 0.1, true));
  // The scaled wait gains nothing in these 100 frames, while the unscaled one ends after 5 x 0.02
  // s.
  frames(100);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"done@5"}));
  Time::setTimeScale(1);
  // Scaled time runs again from frame 101, so the full 0.1 s ends at frame 105. The paused frames
  // must not count towards it.
  frames(5);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"done@5", "done@105"}));
}

TEST_F(RoutineTest, UntilAndWhileAreCheckedEachFrameFromTheNext) {
  bool go = true;
  bool hold = false;
  host()->startRoutine(waitUntil(host(), &go));      // already true: next frame
  host()->startRoutine(waitWhile(host(), &hold));    // already false: next frame
  frames(1);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"until@1", "while@1"}));
  host()->log.clear();
  go = false;
  hold = true;
  host()->startRoutine(waitUntil(host(), &go));
  host()->startRoutine(waitWhile(host(), &hold));
  // Frames 2 to 4 check both conditions and find neither met.
  frames(3);
  EXPECT_TRUE(host()->log.empty());
  // A flag changed between frames is noticed in the very next one: go in frame 5, hold in frame 6.
  go = true;
  frames(1);
  hold = false;
  frames(1);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"until@5", "while@6"}));
}

TEST_F(RoutineTest, ParentResumesInTheFrameItsChildEndsEvenAcrossObjects) {
  auto* other = GameObject::create("Other")->addComponent<Host>();
  frames(1);
  host()->startRoutine(parentJoining(host(), other));
  // The child starts in frame 1 and waits twice, so it ends in frame 3. The parent must go on in
  // that same frame and not one later.
  frames(3);
  EXPECT_EQ(other->log, (std::vector<std::string>{"child-end@3"}));
  EXPECT_EQ(host()->log, (std::vector<std::string>{"parent-start@1", "parent-resumed@3"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItNestedUnderTheSameOwner) {
  frames(1);
  host()->startRoutine(parentNested(host()));
  frames(2);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"child-end@2", "after-nested@2"}));
}

TEST_F(RoutineTest, StopFromOutsideEndsAWaitingRoutineAtOnce) {
  frames(1);
  RoutineHandle h = host()->startRoutine(forever(host()));
  // tick@1 came from the start itself and tick@2 comes from this frame; the three frames after the
  // stop must add nothing.
  frames(1);
  host()->stopRoutine(h);
  EXPECT_TRUE(h.done());
  frames(3);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"tick@1", "tick@2"}));
}

TEST_F(RoutineTest, StopFromInsideAStepLetsTheStepFinishAndEndsAtTheNextWait) {
  // Declared apart from the start because the routine reads this variable through its address in
  // frame 1, after the assignment is complete.
  RoutineHandle self;
  self = host()->startRoutine(selfStopping(host(), &self));
  frames(3);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"step@1", "rest-of-step@1"}));
  EXPECT_TRUE(self.done());
}

TEST_F(RoutineTest, AStopEndsTheRoutineAtAWaitThatNeedsNoWaiting) {
  // Waits that are over at once (a finished routine, an inner one that ends in its first step) still count.
  struct Quick {
    static Routine nothing() { co_return; }
    static Routine run(Host* h, RoutineHandle* self, bool onHandle) {
      co_await nextFrame();
      // The stop does not cut the current step short, so it has to take effect at the next
      // co_await, even if that one could go straight on without suspending.
      h->stopRoutine(*self);
      if (onHandle) {
        // A default handle belongs to no routine and counts as finished, so there is nothing to
        // wait for.
        RoutineHandle finished;
        co_await finished;
      } else {
        co_await nothing();
      }
      h->note("never");
    }
  };
  for (bool onHandle : {true, false}) {
    start();
    host_ = nullptr;
    RoutineHandle self;
    self = host()->startRoutine(Quick::run(host(), &self, onHandle));
    frames(2);
    EXPECT_TRUE(host()->log.empty()) << (onHandle ? "on a finished handle" : "on an inner routine");
    EXPECT_TRUE(self.done());
  }
}

TEST_F(RoutineTest, RoutinesDieWithADeactivatedOrDestroyedOwner) {
  struct Case {
    bool destroyOwner;
  };
  for (Case c : {Case{false}, Case{true}}) {
    start();
    host_ = nullptr;
    Host* h = host();
    RoutineHandle r = h->startRoutine(forever(h));
    // The delay is one frame long, so the first call comes in frame 1 and the log holds exactly
    // one invoke when the owner goes.
    RoutineHandle inv = h->invokeRepeating([h] { h->note("invoke"); }, 0.02f, 0.02f);
    frames(1);
    if (c.destroyOwner)
      world().destroy(h->gameObject());
    else
      h->gameObject()->setActive(false);
    // A routine that was still alive would add tick@2 here.
    frames(1);
    EXPECT_TRUE(r.done());
    EXPECT_TRUE(inv.done());
    EXPECT_EQ(world().routines().count(), 0u);
    // The log lives in the host, so it may be read only if the object was deactivated and not
    // destroyed.
    if (!c.destroyOwner) {
      EXPECT_EQ(h->log, (std::vector<std::string>{"tick@0", "tick@1", "invoke@1"}));
      h->gameObject()->setActive(true);
      frames(2);
      EXPECT_EQ(h->log.size(), 3u) << "a stopped routine does not come back with its object";
    }
  }
}

TEST_F(RoutineTest, NestedRoutinesDieWithADeactivatedOrDestroyedOwner) {
  // The awaited inner routine is the owner's too: it must not tick on, or touch a freed owner.
  struct Nest {
    static Routine outer(Host* h) {
      co_await forever(h);
      h->note("outer-after");
    }
  };
  for (bool destroyOwner : {false, true}) {
    start();
    host_ = nullptr;
    Host* h = host();
    RoutineHandle r = h->startRoutine(Nest::outer(h));
    frames(1);
    if (destroyOwner)
      world().destroy(h->gameObject());
    else
      h->gameObject()->setActive(false);
    frames(3);
    EXPECT_TRUE(r.done());
    // The handle speaks for the outer routine only; this count and the log below, which must stop
    // at tick@1, cover the inner one.
    EXPECT_EQ(world().routines().count(), 0u) << (destroyOwner ? "destroyed" : "deactivated");
    if (!destroyOwner) EXPECT_EQ(h->log, (std::vector<std::string>{"tick@0", "tick@1"}));
  }
}

TEST_F(RoutineTest, AParentJoinedOnARoutineOfItsOwnObjectStopsWithItInsteadOfRunningOn) {
  struct Join {
    // Writes outside its owner, which may be gone by the check.
    static Routine parent(Host* other, std::vector<std::string>* out) {
      out->push_back("start@" + std::to_string(Time::frameCount()));
      // The child needs ten frames but the test runs three, so the parent can resume only because
      // the child was stopped early.
      co_await other->startRoutine(child(other, 10));
      out->push_back("resumed@" + std::to_string(Time::frameCount()));
    }
  };
  // Tells where the parent routine's owner sits in relation to the object that is taken away.
  enum class Where { SameObject, ChildObject, OtherObject };
  struct Case {
    Where parentOn;
    bool destroyObject;
    std::vector<std::string> parentLog;
  };
  // The stamp resumed@1 means the parent went on before the count reached 2, since the object is
  // taken away between frames 1 and 2.
  const Case cases[] = {
      {Where::SameObject, false, {"start@0"}},
      {Where::SameObject, true, {"start@0"}},
      {Where::ChildObject, false, {"start@0"}},
      {Where::ChildObject, true, {"start@0"}},
      // Outside the walk the child simply ended: the parent goes on in that frame.
      {Where::OtherObject, false, {"start@0", "resumed@1"}},
  };
  for (const Case& c : cases) {
    start();
    auto* object = GameObject::create("Object");
    Host* childOwner = object->addComponent<Host>();
    // The ChildObject case hangs its object under the one taken away, so losing that one takes the
    // parent routine's owner with it. The OtherObject case has an independent owner that stays
    // active.
    GameObject* parentObject = c.parentOn == Where::SameObject    ? object
                               : c.parentOn == Where::ChildObject ? GameObject::create("Child", object)
                                                                  : GameObject::create("Other");
    std::vector<std::string> log;
    parentObject->addComponent<Host>()->startRoutine(Join::parent(childOwner, &log));
    frames(1);
    if (c.destroyObject)
      world().destroy(object);
    else
      object->setActive(false);
    frames(2);
    EXPECT_EQ(log, c.parentLog) << static_cast<int>(c.parentOn) << " destroy=" << c.destroyObject;
    EXPECT_EQ(world().routines().count(), 0u);
  }
}

TEST_F(RoutineTest, ARoutineWhoseFirstStepDeactivatesOrDestroysItsOwnerEndsAtItsFirstWait) {
  struct Step {
    static Routine leaveFirst(Host* h, bool destroyOwner, std::vector<std::string>* out) {
      // This runs inside startRoutine, so the owner goes while the start call is still in
      // progress. After a destroy, h must not be used again, which is why the notes go to a vector
      // of the test.
      if (destroyOwner)
        destroyImmediate(h->gameObject());
      else
        h->gameObject()->setActive(false);
      out->push_back("first");
      co_await nextFrame();
      out->push_back("second");
    }
  };
  for (bool destroyOwner : {false, true}) {
    start();
    host_ = nullptr;
    std::vector<std::string> log;
    RoutineHandle r = host()->startRoutine(Step::leaveFirst(host(), destroyOwner, &log));
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << (destroyOwner ? "destroyed" : "deactivated");
    EXPECT_TRUE(r.done());
    EXPECT_EQ(world().routines().count(), 0u);
  }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  host()->gameObject()->setActive(false);
  // The first step would note "a" at once, so the empty log shows that a refused routine does not
  // run even that far.
  RoutineHandle r = host()->startRoutine(steps(host()));
  EXPECT_FALSE(r.valid());
  EXPECT_TRUE(host()->log.empty());
}

TEST_F(RoutineTest, InvokeRunsOnceAfterTheDelayAndCancelInvokeStopsOnlyInvokes) {
  int once = 0, repeat = 0;
  // 0.1 s is five frames of 0.02 s: still not called after four frames, called once in the fifth.
  host()->invoke([&] { ++once; }, 0.1f);
  host()->invokeRepeating([&] { ++repeat; }, 0.0f, 0.1f);
  RoutineHandle plain = host()->startRoutine(forever(host()));
  frames(4);
  EXPECT_EQ(once, 0);
  frames(1);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeat, 1);  // first at frame 1, next at frame 6
  frames(1);
  EXPECT_EQ(repeat, 2);
  EXPECT_TRUE(host()->isInvoking());
  // The single invoke has already run, so this ends the repeating one, whose next calls would fall
  // in frames 11 and 16. The plain routine must survive it.
  host()->cancelInvoke();
  frames(10);
  EXPECT_EQ(repeat, 2);
  EXPECT_FALSE(host()->isInvoking());
  EXPECT_FALSE(plain.done());
}

TEST_F(RoutineTest, EndOfFrameYieldedDuringEndOfFrameWaitsForTheNextFrame) {
  struct Chain {
    static Routine run(Host* h) {
      co_await endOfFrame();
      h->note("eof1");
      // This wait is made while the end of frame 2 is being handled. If it were served in the same
      // pass, the second note would read eof2@2 and a loop of such waits would never leave the
      // frame.
      co_await endOfFrame();
      h->note("eof2");
    }
  };
  frames(1);
  host()->startRoutine(Chain::run(host()));
  frames(1);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"eof1@2"}));
  frames(1);
  EXPECT_EQ(host()->log, (std::vector<std::string>{"eof1@2", "eof2@3"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineWithALogLine) {
  struct Boom {
    static Routine run() {
      co_await nextFrame();
      // Thrown after a wait, so it leaves the routine while the engine is running a frame and not
      // inside the test's startRoutine call.
      throw std::runtime_error("bad step");
    }
  };
  std::vector<std::string> lines;
  // The callback refers to a local vector, so it must be unsubscribed before that vector goes out
  // of scope.
  int id = Log::subscribe([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Exception) lines.push_back(m);
  });
  RoutineHandle r = host()->startRoutine(Boom::run());
  RoutineHandle ok = host()->startRoutine(forever(host()));
  frames(2);
  Log::unsubscribe(id);
  EXPECT_TRUE(r.done());
  EXPECT_FALSE(ok.done());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("bad step"), std::string::npos);
}

TEST_F(RoutineTest, StoppingARoutineAtAWaitReleasesWhatTheWaitHeldOnce) {
  // The wait's predicate holds a counted object; stopping the routine there must release it exactly once.
  struct Holder {
    // The pointer is taken by value, so the coroutine holds one reference and the predicate's
    // capture another.
    static Routine run(std::shared_ptr<int> p) {
      co_await until([p] { return *p > 0; });
    }
    static Routine runNested(std::shared_ptr<int> p) { co_await run(p); }
  };
  // The value 0 keeps the predicate false, so both routines are still at their wait when they are
  // stopped.
  auto token = std::make_shared<int>(0);
  RoutineHandle a = host()->startRoutine(Holder::run(token));
  RoutineHandle b = host()->startRoutine(Holder::runNested(token));
  frames(2);
  // Proves that the waits do hold references; without it the final count of 1 would say nothing
  // about release.
  EXPECT_GT(token.use_count(), 1);
  host()->stopAllRoutines();
  // Both routines are already stopped by now, so this second stop must not release their
  // references again.
  world().routines().stopAll();
  EXPECT_TRUE(a.done());
  EXPECT_TRUE(b.done());
  EXPECT_EQ(token.use_count(), 1);
}
