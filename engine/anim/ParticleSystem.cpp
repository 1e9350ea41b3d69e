/*
 * Simulates particles and draws them as blended sprites. Each step ages, removes and moves the
 * live particles, then advances the emission clock, which feeds rate and bursts into emitOne.
 * Three flags steer this: playing_ for the run as a whole, emitting_ for whether new particles
 * appear, and paused_, which freezes step altogether. The control methods change these flags for
 * this system or its whole family.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr float kMinDuration = 0.01f;
constexpr float kSimulateStep = 1.0f / 30.0f;
constexpr int kDotPixels = 32;

// The picture of a particle without a sprite: a soft white dot.
const Sprite& defaultDot() {
  // Built on first use and shared by all systems without a sprite.
  static std::shared_ptr<Sprite> dot = [] {
    auto t = Texture::create(kDotPixels, kDotPixels, "particle-dot");
    float c = (kDotPixels - 1) * 0.5f;
    for (int y = 0; y < kDotPixels; ++y)
      for (int x = 0; x < kDotPixels; ++x) {
        float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / c;
        float a = clamp01(1 - d);
        // Smoothstep of the falloff, which is 1 at the centre and 0 at the rim, so the edge has no
        // visible ring.
        t->setPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
      }
    return Sprite::create(t);
  }();
  return *dot;
}

// Keys must rise in time. Before the first and after the last key the end value holds; between
// keys (0, 1) and (1, 0), t = 0.25 mixes to 0.75.
template <class T, class Mix>
T sample(const std::vector<std::pair<float, T>>& keys, float t, const T& fallback, Mix mix) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].first) {
      float span = keys[i].first - keys[i - 1].first;
      float k = span > 0 ? (t - keys[i - 1].first) / span : 1;
      return mix(keys[i - 1].second, keys[i].second, k);
    }
  return keys.back().second;
}
}  // namespace

// Equal ends draw no random number, so making a constant into a range shifts the later picks of a
// seeded run.
float ParticleRange::pick() const { return min == max ? min : Random::range(std::min(min, max), std::max(min, max)); }

std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject()->getComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::restartCycle() {
  time_ = 0;
  delayLeft_ = std::max(0.0f, main.startDelay);
  rateCarry_ = 0;
  burstDone_.assign(emission.bursts.size(), false);
}

void ParticleSystem::play(bool withChildren) {
  for (ParticleSystem* ps : family(withChildren)) {
    // Resuming keeps the cycle time, the delay and emitting_ as they were.
    if (ps->paused_) {
      ps->paused_ = false;
      ps->playing_ = true;
      continue;
    }
    // A system that is already emitting carries on undisturbed; one that was stopped or has
    // finished emitting starts a new cycle.
    if (!ps->playing_ || !ps->emitting_) ps->restartCycle();
    ps->playing_ = ps->emitting_ = true;
  }
}

// Particles left alive still age and move, because step does that without looking at playing_.
void ParticleSystem::stop(bool withChildren, bool clearParticles) {
  for (ParticleSystem* ps : family(withChildren)) {
    ps->emitting_ = false;
    ps->playing_ = false;
    ps->paused_ = false;
    if (clearParticles) ps->particles_.clear();
  }
}

void ParticleSystem::pause(bool withChildren) {
  for (ParticleSystem* ps : family(withChildren))
    if (ps->playing_ || !ps->particles_.empty()) ps->paused_ = true;
}

void ParticleSystem::clear(bool withChildren) {
  for (ParticleSystem* ps : family(withChildren)) ps->particles_.clear();
}

void ParticleSystem::simulate(float t, bool withChildren, bool restart) {
  for (ParticleSystem* ps : family(withChildren)) {
    if (restart) {
      ps->particles_.clear();
      ps->restartCycle();
      ps->playing_ = ps->emitting_ = true;
    }
    // step returns at once while paused, so the flag is cleared for the run and set again after
    // it.
    ps->paused_ = false;
    // Small slices keep the motion close to that of real frames: t = 0.05 runs one step of 1/30
    // and one of 1/60.
    for (float left = std::max(0.0f, t); left > 0; left -= kSimulateStep) ps->step(std::min(left, kSimulateStep));
    ps->paused_ = true;
  }
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::emitOne() {
  // At the limit new particles are dropped, not queued.
  if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
  Particle p;
  // Kept above zero because draw divides the age by it.
  p.lifetime = std::max(1e-4f, main.startLifetime.pick());
  float speed = main.startSpeed.pick();
  p.size = main.startSize.pick();
  p.rotation = main.startRotation.pick();
  p.color = main.randomColor ? Color::lerp(main.startColor, main.startColorMax, Random::value()) : main.startColor;
  Vec2 pos{}, dir{0, 1};
  if (shape.enabled) {
    if (shape.shape == ParticleShape::Cone) {
      pos = {shape.radius > 0 ? Random::range(-shape.radius, shape.radius) : 0.0f, 0};
      float a = shape.angle > 0 ? Random::range(-shape.angle, shape.angle) * kDeg2Rad : 0.0f;
      dir = {-std::sin(a), std::cos(a)};
    } else {
      float a = Random::range(0.0f, 360.0f) * kDeg2Rad;
      dir = {std::cos(a), std::sin(a)};
      // The square root spreads particles evenly over the area; a plain random factor would crowd
      // the centre.
      pos = dir * (shape.radius * std::sqrt(Random::value()));
    }
  }
  p.position = Vec3(pos);
  p.velocity = Vec3(dir * speed);
  // World particles are converted once at birth, so they stay behind when the object moves; local
  // ones follow it through the matrix in draw.
  if (main.simulationSpace == ParticleSpace::World) {
    p.position = transform().transformPoint(p.position);
    p.velocity = transform().transformDirection(p.velocity);
  }
  particles_.push_back(p);
}

void ParticleSystem::advanceEmission(float dt) {
  if (delayLeft_ > 0) {
    if (dt <= delayLeft_) {
      delayLeft_ -= dt;
      return;
    }
    // Only the time left after the delay counts towards emission.
    dt -= delayLeft_;
    delayLeft_ = 0;
  }
  // Makes room for bursts added since the cycle began.
  burstDone_.resize(emission.bursts.size(), false);
  float duration = std::max(kMinDuration, main.duration);
  float left = dt;
  while (true) {
    // A step that crosses the cycle's end is split. At time 4.9 of 5 with 0.3 left, the first pass
    // covers 0.1 and a looping system spends the other 0.2 in the next cycle.
    float end = std::min(time_ + left, duration);
    for (size_t i = 0; i < emission.bursts.size(); ++i)
      if (!burstDone_[i] && emission.bursts[i].time <= end) {
        burstDone_[i] = true;
        emit(emission.bursts[i].count);
      }
    if (emission.enabled && emission.rateOverTime > 0) {
      rateCarry_ += emission.rateOverTime * (end - time_);
      // A hair of slack so that 50 steps of 0.02 s at 10 per second give 10, not 9.
      int n = static_cast<int>(rateCarry_ + 1e-4f);
      // The fraction carries over, so low rates still emit: 10 per second at 0.016 s adds 0.16 a
      // step.
      rateCarry_ -= static_cast<float>(n);
      emit(n);
    }
    left -= end - time_;
    time_ = end;
    if (time_ < duration) break;
    if (!main.looping) {
      emitting_ = false;
      break;
    }
    time_ = 0;
    burstDone_.assign(emission.bursts.size(), false);
    if (left <= 0) break;
  }
}

void ParticleSystem::step(float dt) {
  if (paused_ || dt < 0) return;
  for (Particle& p : particles_) p.age += dt;
  // Removal comes before emission, so a new particle is neither aged nor moved in the step that
  // creates it.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  for (Particle& p : particles_) {
    p.velocity.y -= main.gravity * dt;
    p.position += p.velocity * dt;
  }
  if (playing_ && emitting_) advanceEmission(dt);
  // A system that has finished emitting counts as playing until its last particle dies.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

float ParticleSystem::sizeAt(float life) const {
  if (!sizeOverLifetime.enabled) return 1;
  return sample(sizeOverLifetime.keys, life, 1.0f, [](float a, float b, float t) { return lerp(a, b, t); });
}

Color ParticleSystem::colorAt(float life) const {
  if (!colorOverLifetime.enabled) return Color::white();
  return sample(colorOverLifetime.keys, life, Color::white(), [](const Color& a, const Color& b, float t) {
    return Color::lerp(a, b, t);
  });
}

void ParticleSystem::onEnable() {
  joinRenderQueue();
  // Starts this system alone, not its children.
  if (main.playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
  leaveRenderQueue();
  particles_.clear();
  playing_ = emitting_ = paused_ = false;
}

void ParticleSystem::lateUpdate() { step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::draw(Painter& painter, const Camera& camera) {
  if (particles_.empty()) return;
  const Sprite& pic = sprite ? *sprite : defaultDot();
  bool world = main.simulationSpace == ParticleSpace::World;
  Affine2 m = world ? Affine2::fromMatrix(camera.worldToScreenMatrix()) : camera.localToScreen(transform());
  // The camera matrix alone lacks the object's scale, so world particles get it here; for local
  // ones the matrix already includes it.
  float scale = world ? std::fabs(transform().lossyScale().x) : 1.0f;
  Vec2 picSize = pic.size();
  float aspect = picSize.x > 0 ? picSize.y / picSize.x : 1;
  // One unit wide and centred, so size is the width: a sprite twice as wide as high gets height
  // 0.5.
  Rect unit{-0.5f, -0.5f * aspect, 1, aspect};
  SpriteDraw how;
  how.blend = blend;
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    float size = p.size * sizeAt(life) * scale;
    how.color = p.color * colorAt(life);
    if (size <= 0 || how.color.a <= 0) continue;
    Affine2 local = Affine2::translate(p.position.xy()) * Affine2::rotate(p.rotation) * Affine2::scale({size, size});
    painter.drawSprite(pic, m * local, unit, how);
  }
}

}  // namespace engine
