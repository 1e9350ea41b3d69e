/*
 * Steps particle systems, lines and trails through fixed 0.02 s frames and compares particle
 * counts, states and drawn pixels with values worked out by hand. Most tests build a system
 * through the fixture's helper, adjust its settings and then run frames, because emission and
 * ageing advance with engine time. The seed test restarts the engine for each run so that nothing
 * carries over. The drawing test instead samples one rendered frame, in which the world origin
 * falls on pixel (320, 568) and y grows upwards.
 */
#include <gtest/gtest.h>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/RenderFixture.h"

using namespace engine;
using testing_support::SurfacePtr;

namespace {

// 50 frames per second: each frame is 0.02 s.
class ParticleTest : public testing_support::RenderFixture {
 protected:
  // The start speed and size are ranges, so particles differ unless a test overrides them with
  // single values. The rate is in particles per second.
  ParticleSystem* system(float rate, float lifetime, bool looping = true, float duration = 1) {
    auto* ps = GameObject::create("Sparks")->addComponent<ParticleSystem>();
    ps->main.duration = duration;
    ps->main.looping = looping;
    ps->main.startLifetime = lifetime;
    ps->main.startSpeed = {50, 100};
    ps->main.startSize = {4, 8};
    ps->emission.rateOverTime = rate;
    return ps;
  }
};

TEST_F(ParticleTest, RateAndBurstsEmitTheRightCountsAndParticlesDieAtTheirLifetime) {
  auto* ps = system(10, 0.45f);
  ps->emission.bursts = {{0, 5}, {0.31f, 3}};
  struct Step {
    int frame;
    int alive;
  };
  // The rate adds one every 0.1 s (frames 5, 10, ...); the first burst dies at 0.45 s.
  const Step steps[] = {{10, 5 + 2}, {20, 5 + 3 + 4}, {30, 3 + 5}};
  for (const Step& s : steps) {
    // Runs just the frames still missing, so the table's frame numbers count from the start. At
    // frame 30, 0.6 s, the first burst and the particle of 0.1 s have passed 0.45 s; the three of
    // the second burst and the five emitted from 0.2 to 0.6 s remain.
    frames(s.frame - static_cast<int>(Time::frameCount()));
    EXPECT_EQ(ps->particleCount(), s.alive) << "at frame " << Time::frameCount();
  }
  for (auto& p : ps->particles()) EXPECT_LT(p.age, 0.45f);
}

TEST_F(ParticleTest, OneShotSystemEndsAfterDurationPlusLifetime) {
  auto* ps = system(0, 0.3f, false, 0.5f);
  ps->emission.bursts = {{0.1f, 4}};
  frames(1);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  // Six frames make 0.12 s, just past the burst at 0.1 s.
  frames(5);
  EXPECT_EQ(ps->particleCount(), 4);
  frames(20);  // 0.52 s: emission over
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  // Played again it starts over.
  ps->play();
  frames(6);
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleTest, StopClearSimulateAndPlayOnAwake) {
  // A lifetime of one second outlasts the fifteen frames up to the clearing stop, so any change in
  // the count comes from emission or clearing, not from age.
  auto* ps = system(50, 1);
  frames(10);
  int before = ps->particleCount();
  EXPECT_GT(before, 0);
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  frames(5);
  EXPECT_EQ(ps->particleCount(), before) << "no new ones, the old ones live on";
  ps->stop(true, true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  // Half a second at 50 per second gives 25 particles without running a frame, and leaves the
  // system paused.
  ps->simulate(0.5f);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_EQ(ps->particleCount(), 25);
  frames(5);
  EXPECT_EQ(ps->particleCount(), 25) << "paused where the simulation ended";
  ps->clear();
  ps->simulate(0);
  ps->play();
  // One frame at 50 per second emits exactly one particle: 50 x 0.02.
  frames(1);
  EXPECT_EQ(ps->particleCount(), 1);

  auto* quiet = GameObject::create("Quiet");
  // The object is switched off before the component is added, so playOnAwake can be changed before
  // the system wakes.
  quiet->setActive(false);
  auto* q = quiet->addComponent<ParticleSystem>();
  q->main.playOnAwake = false;
  quiet->setActive(true);
  frames(3);
  EXPECT_FALSE(q->isPlaying());
  EXPECT_EQ(q->particleCount(), 0);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  auto run = [&](uint32_t seed) {
    start(50, seed);
    auto* ps = system(30, 2);
    ps->shape.shape = ParticleShape::Circle;
    ps->main.gravity = 100;
    frames(20);
    std::vector<float> out;
    // Plain floats are copied out, since the next run starts the engine again. The comparison is
    // exact: the same seed must repeat every bit.
    for (auto& p : ps->particles()) out.insert(out.end(), {p.position.x, p.position.y, p.size});
    return out;
  };
  auto a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ParticleTest, ConeEmitsUpwardsWithinItsAngleAndGravityPullsDown) {
  auto* ps = system(100, 5);
  ps->shape.angle = 10;
  ps->shape.radius = 0;
  frames(10);
  for (auto& p : ps->particles()) {
    EXPECT_GT(p.velocity.y, 0);
    // Sideways speed may reach the upward speed times the tangent of 10 degrees, about 0.18 of it;
    // the small term absorbs rounding.
    EXPECT_LE(std::fabs(p.velocity.x), std::fabs(p.velocity.y) * std::tan(10 * kDeg2Rad) + 1e-3f);
  }
  ps->emission.rateOverTime = 0;
  // Five frames of this gravity take 1000 off the upward speed, far more than the 100 a particle
  // can start with. Emission is off by then, so none is newly born and still rising.
  ps->main.gravity = 10000;
  frames(5);
  for (auto& p : ps->particles()) EXPECT_LT(p.velocity.y, 0);
}

TEST_F(ParticleTest, ParticlesLinesAndTrailsDraw) {
  makeCamera();
  auto* ps = system(0, 5);
  ps->main.startSpeed = 0;
  ps->main.startSize = 40;
  ps->shape.enabled = false;
  ps->main.startColor = Color::rgba8(255, 0, 0);
  ps->emit(1);
  // The particle was emitted at the origin and is looked for at x = 120, so it has to move along
  // with its system.
  ps->transform().setPosition({-200, 0, 0});

  auto* line = GameObject::create("Line")->addComponent<LineRenderer>();
  line->setPositions({{0, -100, 0}, {0, 100, 0}});
  line->startWidth = line->endWidth = 10;
  line->startColor = line->endColor = Color::rgba8(0, 255, 0);

  auto* mover = GameObject::create("Mover");
  auto* trail = mover->addComponent<TrailRenderer>();
  trail->startWidth = trail->endWidth = 10;
  trail->startColor = trail->endColor = Color::rgba8(0, 0, 255);
  trail->minVertexDistance = 1;
  mover->transform().setPosition({200, -100, 0});
  // This frame lets the trail record the lower position before the mover jumps to the upper one.
  frames(1);
  mover->transform().setPosition({200, 100, 0});
  SurfacePtr shot = drawFrame();
  EXPECT_GT(pixel(shot, 120, 568).r8(), 200) << "particle at its system";
  EXPECT_GT(pixel(shot, 320, 600).g8(), 200) << "line";
  // Twenty units from the line's middle, well outside its half width of 5.
  EXPECT_LT(pixel(shot, 340, 600).g8(), 10);
  EXPECT_GT(pixel(shot, 520, 568).b8(), 200) << "trail between the two positions";

  // A trail of time 0 keeps nothing.
  trail->time = 0;
  frames(1);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
