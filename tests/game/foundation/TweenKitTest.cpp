/*
 * Pins down the timing and end values of the tween and spring components by stepping the engine
 * 0.02 s at a time. A tween turns elapsed time into a factor from 0 to 1, shapes it by easing, and
 * writes the value between from and to into its property. Many frame counts below follow from one
 * rule: a tween without delay steps twice in its first frame and once in each later one, and
 * finishes on the step that carries the factor beyond 1. The easing tests call UITweener::Ease and
 * AnimationCurve directly and need no engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SpringPosition.h"
#include "game/foundation/TweenAlpha.h"
#include "game/foundation/TweenCanvasGroupAlpha.h"
#include "game/foundation/TweenColor.h"
#include "game/foundation/TweenLoopAnimation.h"
#include "game/foundation/TweenOrthoSize.h"
#include "game/foundation/TweenPosition.h"
#include "game/foundation/TweenPunchPosition.h"
#include "game/foundation/TweenRotation.h"
#include "game/foundation/TweenScale.h"
#include "game/foundation/UITweenList.h"
#include "support/EngineFixture.h"

using namespace game;
using engine::Vec3;

namespace {

// Receives the message a finished tween or spring sends by name.
struct FinishReceiver : engine::Component {
  int calls = 0;
  void Done() { ++calls; }
};

// 50 frames a second: every frame is 0.02 s of game and unscaled time.
class TweenKitTest : public testing_support::EngineFixture {
 protected:
  // The fields are set after addComponent but before the next frame, in which the tween takes its
  // first steps, so a test can still change its ends and callbacks on the returned pointer. Each
  // call makes its own object, so tweens made here do not share a transform.
  template <class T>
  T* tween(float duration, UITweener::Style style = UITweener::Style::Once, float delay = 0) {
    auto* go = engine::GameObject::create("Tweened");
    auto* t = go->addComponent<T>();
    t->duration = duration;
    t->style = style;
    t->delay = delay;
    return t;
  }
  // The limit of 500 frames, 10 s, keeps a component that does not finish from hanging the test;
  // the result is then false.
  bool runUntilDone(engine::Component* c, int maxFrames = 500) {
    for (int i = 0; i < maxFrames && c->enabled(); ++i) frames(1);
    return !c->enabled();
  }
};

}  // namespace

TEST(TweenEasingTest, MethodsMapTheFactorAsTheKitDefines) {
  using M = UITweener::Method;
  struct Case {
    M method;
    bool steeper;
    float in, out;
  };
  // With sin(pi/4) = 0.7071, EaseIn at 0.5 gives 0.2929 and its steeper form the square, 0.0858;
  // EaseOut gives 0.7071 and 0.9142. EaseInOut at 0.25 gives 0.25 - 1/(2 pi) = 0.0908. The two
  // BounceIn inputs near 0.3636 lie on either side of a segment border: 7.5685 * 0.363635 squared
  // is 1.0008, a slight overshoot that the next segment does not have.
  const Case cases[] = {
      {M::Linear, false, 0.3f, 0.3f},
      {M::EaseIn, false, 0.5f, 1.0f - std::sin(0.25f * 3.14159265f)},
      {M::EaseIn, true, 0.5f, std::pow(1.0f - std::sin(0.25f * 3.14159265f), 2.0f)},
      {M::EaseOut, false, 0.5f, std::sin(0.25f * 3.14159265f)},
      {M::EaseOut, true, 0.5f, 1.0f - std::pow(1.0f - std::sin(0.25f * 3.14159265f), 2.0f)},
      {M::EaseInOut, false, 0.25f, 0.25f - std::sin(0.5f * 3.14159265f) / (2 * 3.14159265f)},
      {M::EaseInOut, false, 0.5f, 0.5f},
      {M::BounceIn, false, 0.0f, 0.0f},
      {M::BounceIn, false, 1.0f, 1.0f},
      {M::BounceIn, false, 0.363635f, 1.0008f},     // the first segment's factor is 7.5685
      {M::BounceIn, false, 0.36364f, 0.999997f},
      {M::BounceOut, false, 0.0f, 0.0f},
      {M::BounceOut, false, 1.0f, 1.0f},
  };
  for (auto& c : cases)
    EXPECT_NEAR(UITweener::Ease(c.method, c.steeper, c.in), c.out, 1e-4)
        << static_cast<int>(c.method) << (c.steeper ? " steeper" : "") << " at " << c.in;
}

TEST(TweenEasingTest, DefaultCurveIsTheIdentityAndKeysShapeTheFactor) {
  AnimationCurve line = AnimationCurve::Default();
  for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-5) << t;
  // Each key holds a time, a value and two tangents. 0.25 is halfway between the first two keys,
  // where smooth step gives 3 * 0.25 - 2 * 0.125 = 0.5. Outside the keys the curve holds the
  // nearest end value.
  AnimationCurve hold({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(hold.Evaluate(0.25f), 0.5f) << "flat tangents: smooth step";
  EXPECT_FLOAT_EQ(hold.Evaluate(0.75f), 1.0f);
  EXPECT_FLOAT_EQ(hold.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(hold.Evaluate(2), 1);
}

TEST_F(TweenKitTest, OnceRunsToItsEndThenSwitchesOffAndCallsBack) {
  // 0.1 s is five frames, so one step adds 0.2. Frame 1 steps twice to 0.4, x = 40. Frame 4
  // arrives at 1.0, x = 100, without finishing. Frame 5 passes 1, which pins x to the end,
  // switches the tween off and runs the callback.
  auto* t = tween<TweenPosition>(0.1f);
  t->to = {100, 0, 0};
  int finished = 0;
  t->AddOnFinished([&] { ++finished; });
  frames(1);
  EXPECT_NEAR(t->transform().localPosition().x, 40, 1e-3) << "start and update both step in the first frame";
  frames(3);
  EXPECT_NEAR(t->transform().localPosition().x, 100, 1e-3);
  EXPECT_EQ(finished, 0) << "the end is passed, not reached";
  frames(1);
  EXPECT_EQ(t->transform().localPosition().x, 100);
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(finished, 1);
  frames(5);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenKitTest, ZeroDurationFinishesOnTheFirstStepAfterItsDelay) {
  struct Case {
    float delay;
    int framesToFinish;
  };
  // Without a duration a single step completes the tween. A delay of 0.1 s takes five frames, so
  // that step comes in frame 6.
  for (auto c : {Case{0, 1}, Case{0.1f, 6}}) {
    auto* t = tween<TweenScale>(0, UITweener::Style::Once, c.delay);
    t->to = {2, 2, 2};
    int at = 0;
    for (int f = 1; f <= 20 && !at; ++f) {
      frames(1);
      if (!t->enabled()) at = f;
    }
    EXPECT_EQ(at, c.framesToFinish) << "delay " << c.delay;
    EXPECT_EQ(t->transform().localScale(), Vec3(2, 2, 2));
  }
}

TEST_F(TweenKitTest, LoopWrapsAndPingPongFoldsBackTurningAround) {
  auto* loop = tween<TweenPosition>(0.1f, UITweener::Style::Loop);
  loop->to = {10, 0, 0};
  auto* ping = tween<TweenPosition>(0.1f, UITweener::Style::PingPong);
  ping->to = {10, 0, 0};
  frames(1);
  // Put at the very end by hand, so the next step of 0.2 reaches 1.2 and folds back to 0.8 with
  // the direction reversed. Four more steps lead to 0, and the one after folds -0.2 to 0.2.
  ping->setTweenFactor(1.0f);
  frames(1);
  EXPECT_NEAR(ping->tweenFactor(), 0.8f, 1e-4) << "an overshoot of 0.2 continues at 0.8";
  EXPECT_EQ(ping->direction(), -1);
  frames(4);
  EXPECT_NEAR(ping->tweenFactor(), 0.0f, 1e-4);
  frames(1);
  EXPECT_NEAR(ping->tweenFactor(), 0.2f, 1e-4) << "and turns again at 0";
  EXPECT_EQ(ping->direction(), 1);
  for (int i = 0; i < 30; ++i) {
    frames(1);
    ASSERT_GE(loop->tweenFactor(), 0.0f);
    ASSERT_LT(loop->tweenFactor(), 1.0f);
  }
  EXPECT_TRUE(loop->enabled() && ping->enabled()) << "repeating styles run until switched off";
}

TEST_F(TweenKitTest, OneShotCallbacksRunOnceAndPersistentOnesEveryFinish) {
  auto* t = tween<TweenScale>(0.04f);
  std::vector<std::string> calls;
  auto persistent = t->AddOnFinished([&] { calls.push_back("persistent"); });
  t->AddOnFinished([&] { calls.push_back("once"); }, true);
  // The size limit lets this add an entry in the first run, when three names are logged, but not
  // in the second, when there are six. An added entry does not run in the finish that adds it,
  // only from the next one on.
  t->AddOnFinished([&] {
    calls.push_back("adder");
    if (calls.size() < 4) t->AddOnFinished([&] { calls.push_back("added"); });
  });
  frames(3);
  t->ResetToBeginning();
  t->PlayForward();
  frames(3);
  // Entries added by a callback come before the persistent ones put back after the run.
  EXPECT_EQ(calls, (std::vector<std::string>{"persistent", "once", "adder", "added", "persistent", "adder"}));
  t->RemoveOnFinished(persistent);
  // "added" was not a one-shot entry, so it runs again, still ahead of the adder. With calls
  // cleared the adder adds one more, but the test ends before another finish could run it.
  calls.clear();
  t->ResetToBeginning();
  t->PlayForward();
  frames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"added", "adder"}));
}

TEST_F(TweenKitTest, ATweenFinishingInsideAnothersCallbacksRunsNoneOfItsOwn) {
  auto* outer = tween<TweenScale>(0.04f);
  auto* inner = tween<TweenScale>(0);
  // This frame uses up inner's own first run, so its later finish can only come from the
  // PlayForward inside outer's callback. Outer stands at factor 1.0 afterwards and finishes in the
  // next frame.
  frames(1);
  inner->setEnabled(false);
  int innerCalls = 0;
  inner->AddOnFinished([&] { ++innerCalls; });
  outer->AddOnFinished([&] {
    EXPECT_EQ(UITweener::current, outer);
    inner->ResetToBeginning();
    inner->PlayForward();  // duration 0: finishes at once, inside outer's callbacks
  });
  frames(3);
  // current names the tween whose callbacks are running and is null afterwards. While it is outer,
  // inner still finishes and switches off, but its own callback is dropped, not postponed.
  EXPECT_FALSE(inner->enabled());
  EXPECT_EQ(innerCalls, 0);
  EXPECT_EQ(UITweener::current, nullptr);
}

TEST_F(TweenKitTest, FinishedMessageGoesToTheReceiverByName) {
  // callWhenFinished is just a string, so the method is registered under that name before the
  // tween can send it.
  engine::ComponentRegistry::type<FinishReceiver>("FinishReceiverForTests").method("Done", &FinishReceiver::Done);
  auto* receiver = engine::GameObject::create("Receiver")->addComponent<FinishReceiver>();
  auto* t = tween<TweenScale>(0.02f);
  t->eventReceiver = receiver->gameObject();
  t->callWhenFinished = "Done";
  frames(3);
  EXPECT_EQ(receiver->calls, 1);
}

TEST_F(TweenKitTest, SwitchingOffDuringTheDelayWaitsTheFullDelayAgain) {
  // The delay is 5.5 frames, so rounding at a frame border cannot change the count, and the
  // duration is shorter than a frame, so the first step after the delay ends the tween. Had the
  // 0.06 s before the switch-off counted, the end would come before frame 7.
  auto* t = tween<TweenPosition>(0.01f, UITweener::Style::Once, 0.11f);
  t->to = {5, 0, 0};
  frames(3);
  t->setEnabled(false);
  frames(2);
  t->setEnabled(true);
  int finishedAt = 0;
  for (int f = 1; f <= 20 && !finishedAt; ++f) {
    frames(1);
    if (!t->enabled()) finishedAt = f;
  }
  EXPECT_EQ(finishedAt, 7) << "0.11 s of delay counted from the re-enable, then one step";
  EXPECT_EQ(t->transform().localPosition().x, 5);
}

TEST_F(TweenKitTest, UnscaledTweensRunWhileGameTimeIsPaused) {
  auto* real = tween<TweenPosition>(0.1f);
  real->to = {1, 0, 0};
  auto* game = tween<TweenPosition>(0.1f);
  game->to = {1, 0, 0};
  // The other tween leaves this flag untouched: tweens ignore the time scale unless told
  // otherwise.
  game->ignoreTimeScale = false;
  engine::Time::setTimeScale(0);
  frames(10);
  engine::Time::setTimeScale(1);
  EXPECT_EQ(real->transform().localPosition().x, 1);
  EXPECT_EQ(game->transform().localPosition().x, 0);
}

TEST_F(TweenKitTest, BeginReusesTheFirstTweenOfGroupZeroOrAddsOne) {
  auto* go = engine::GameObject::create("Go");
  auto* grouped = go->addComponent<TweenScale>();
  // Begin must pass over this tween of group 2 and add a second component. The next Begin finds
  // that second one and gives it the new duration and target.
  grouped->tweenGroup = 2;
  TweenScale* began = TweenScale::Begin(go, 0.5f, {3, 3, 3});
  EXPECT_NE(began, grouped) << "a tween of another group is not reused";
  EXPECT_EQ(go->getComponents<TweenScale>().size(), 2u);
  EXPECT_EQ(TweenScale::Begin(go, 0.2f, {4, 4, 4}), began);
  EXPECT_EQ(began->duration, 0.2f);
  EXPECT_EQ(began->style, UITweener::Style::Once);
  EXPECT_EQ(began->to, Vec3(4, 4, 4));
}

TEST_F(TweenKitTest, EachTweenDrivesItsPropertyAndBeginWithNoDurationSetsItAtOnce) {
  auto* go = engine::GameObject::create("Ui");
  go->addComponent<engine::RectTransform>();
  auto* image = go->addComponent<engine::Image>();
  auto* group = go->addComponent<engine::CanvasGroup>();
  auto* cam = engine::GameObject::create("Cam")->addComponent<engine::Camera>();
  // With duration 0 the end value is written during the call itself, so no frame is stepped before
  // the checks.
  TweenPosition::Begin(go, 0, {7, 8, 0});
  TweenScale::Begin(go, 0, {2, 2, 1});
  TweenRotation::Begin(go, 0, engine::Quat::euler({0, 0, 90}));
  TweenAlpha::Begin(go, 0, 0.25f);
  TweenCanvasGroupAlpha::Begin(go, 0, 0.5f);
  TweenColor::Begin(go, 0, engine::Color(1, 0, 0, 1));
  TweenOrthoSize::Begin(cam->gameObject(), 0, 550);
  EXPECT_EQ(go->transform().localPosition(), Vec3(7, 8, 0));
  EXPECT_EQ(go->transform().localScale(), Vec3(2, 2, 1));
  EXPECT_NEAR(go->transform().localEulerAngles().z, 90, 1e-3);
  // Fade alpha and tint are separate values: the later TweenColor, whose colour has alpha 1,
  // leaves the 0.25 from TweenAlpha in place.
  EXPECT_FLOAT_EQ(image->fadeAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(image->tint(), engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 550);
  for (auto* t : go->getComponents<UITweener>()) EXPECT_FALSE(t->enabled()) << t->typeName();

  auto* bare = engine::GameObject::create("Bare");
  auto* alpha = bare->addComponent<TweenAlpha>();
  auto* color = bare->addComponent<TweenColor>();
  EXPECT_EQ(alpha->value(), 0) << "no graphic reads 0";
  EXPECT_EQ(color->value(), engine::Color::white()) << "no graphic reads white";
}

TEST_F(TweenKitTest, PunchSwingsBackToItsStartAndAZeroAxisKeepsItsLastSwing) {
  auto* t = tween<TweenPunchPosition>(1);
  t->from = {0, 0, 0};
  t->to = {10, 0, -5};
  frames(1);
  EXPECT_GT(t->transform().localPosition().x, 0);
  EXPECT_LT(t->transform().localPosition().z, 0) << "a negative end swings the other way";
  t->to.x = 0;
  frames(3);
  EXPECT_FLOAT_EQ(t->transform().localPosition().x, t->vecAmplitude.x);
  EXPECT_GT(t->vecAmplitude.x, 0) << "x keeps the swing it had when its end went to 0";
  // x needs an end other than 0 again, or it would hold its last swing instead of returning to 0.
  // The 60 frames are 1.2 s, past the duration of 1 s.
  t->to.x = 10;
  frames(60);
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(t->transform().localPosition(), Vec3(0, 0, 0)) << "the punch is 0 at the end";
}

TEST_F(TweenKitTest, TweenListsSortByDelayResetOnCreationAndRestartTogether) {
  auto* go = engine::GameObject::create("Popup");
  std::vector<UITweener*> tweens;
  for (float d : {0.1f, 0.5f, 0.3f}) {
    auto* t = go->addComponent<TweenPosition>();
    t->delay = d;
    t->duration = 0.1f;
    t->to = {1, 0, 0};
    tweens.push_back(t);
  }
  // The batch holds the component hooks back until endBatch, so the list is already filled when
  // its creation sorts and resets the tweens.
  engine::World::current().beginBatch();
  auto* holder = engine::GameObject::create("List");
  auto* list = holder->addComponent<UITweenList>();
  list->m_listTweenOpen = tweens;
  engine::World::current().endBatch();
  ASSERT_EQ(list->listTweenOpen().size(), 3u);
  EXPECT_EQ(list->listTweenOpen()[0]->delay, 0.5f);
  EXPECT_EQ(list->listTweenOpen()[1]->delay, 0.3f);
  EXPECT_EQ(list->listTweenOpen()[2]->delay, 0.1f);
  for (auto* t : tweens) EXPECT_FALSE(t->enabled()) << "reset and switched off when the list is made";
  // 40 frames are 0.8 s, more than the longest delay plus duration, 0.5 + 0.1 s, so a tween left
  // running would have moved x by now.
  frames(40);
  EXPECT_EQ(go->transform().localPosition().x, 0) << "nothing runs until the list is played";
  list->PlayTweenListOpen();
  frames(40);
  EXPECT_EQ(go->transform().localPosition().x, 1);
  for (auto* t : tweens) EXPECT_FALSE(t->enabled());
}

TEST_F(TweenKitTest, SpringReachesItsTargetAndTellsOnce) {
  // The expected fraction is that of 20 steps of 1 ms, each covering 10 * 0.001 of the remaining
  // way: 1 - 0.99^20, about 0.182. Time beyond 1 s is cut off.
  EXPECT_NEAR(SpringPosition::SpringFraction(10, 0.02f), 1 - std::pow(0.99f, 20.0f), 1e-5);
  EXPECT_NEAR(SpringPosition::SpringFraction(10, 5.0f), SpringPosition::SpringFraction(10, 1.0f), 1e-7) << "at most 1 s";

  auto* atTarget = engine::GameObject::create("AtTarget")->addComponent<SpringPosition>();
  int told = 0;
  atTarget->onFinished = [&] { ++told; };
  frames(1);
  EXPECT_EQ(told, 1) << "a spring started at its target tells at once";
  EXPECT_FALSE(atTarget->enabled());

  auto* go = engine::GameObject::create("Sprung");
  int arrived = 0;
  SpringPosition* spring = SpringPosition::Begin(go, {100, 0, 0}, 10);
  spring->onFinished = [&] { ++arrived; };
  frames(1);
  float first = go->transform().localPosition().x;
  // Unlike a tween, the spring steps once in its first frame, so x is about 18.2.
  EXPECT_NEAR(first, 100 * SpringPosition::SpringFraction(10, 0.02f), 1e-3);
  EXPECT_TRUE(runUntilDone(spring));
  // Compared exactly: the spring has to end on the target itself, although each step covers just a
  // fraction of the remaining way.
  EXPECT_EQ(go->transform().localPosition(), Vec3(100, 0, 0));
  frames(5);
  EXPECT_EQ(arrived, 1);
}

TEST_F(TweenKitTest, LoopAnimationRestartsItsTweenAtItsIntervalAndIdlesWithoutOne) {
  auto* idle = engine::GameObject::create("NoTween")->addComponent<TweenLoopAnimation>();
  idle->delay = 0.1f;
  frames(20);
  EXPECT_EQ(idle->gameObject()->transform().localScale(), Vec3::one());

  // Set up before the hooks run, as a template would.
  engine::World::current().beginBatch();
  auto* go = engine::GameObject::create("Pulse");
  auto* anim = go->addComponent<engine::TweenAnimation>();
  anim->kind = engine::TweenAnimation::Kind::Scale;
  anim->to = {2, 2, 2};
  anim->duration = 0.1f;
  anim->ease = engine::Ease::Linear;
  // The interval is 25 frames, the tween itself 5. Frame 15 sees the finished first run, frame 27
  // falls early in the second, and frame 37 comes after its end but before a third could start at
  // 1 s.
  go->addComponent<TweenLoopAnimation>()->delay = 0.5f;
  engine::World::current().endBatch();
  frames(15);
  EXPECT_EQ(go->transform().localScale(), Vec3(2, 2, 2)) << "the tween ran once";
  frames(12);
  float x = go->transform().localScale().x;
  EXPECT_LT(x, 2.0f) << "restarted from its start after 0.5 s";
  frames(10);
  EXPECT_EQ(go->transform().localScale(), Vec3(2, 2, 2));
}
