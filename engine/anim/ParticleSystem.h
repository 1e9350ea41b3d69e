#pragma once
// Emits sprites from its object: lifetime, start speed, size, rotation and colour (each a range picked
// by the engine random, so a seed repeats a run), size and colour over the particle's life, emission
// rate plus bursts at set times, gravity, a cone or circle shape, duration and looping. Particles
// fly in the object's local x/y plane; the cone points along local +y.
// It simulates in lateUpdate (scaled time unless told otherwise) and draws as a Drawable.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {

class Sprite;

// A value picked evenly from [min, max] for each particle.
struct ParticleRange {
  float min = 0, max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float v) : min(v), max(v) {}
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
  float pick() const;
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 0;
};

enum class ParticleShape { Cone, Circle };
enum class ParticleSpace { Local, World };

class ParticleSystem : public Component, public Drawable {
 public:
  struct MainModule {
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    ParticleRange startRotation{0};  // degrees
    Color startColor = Color::white();
    Color startColorMax = Color::white();  // each particle gets a colour between the two
    bool randomColor = false;
    float gravity = 0;  // world units per second squared, pulling toward -y
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25;  // cone half-angle, degrees
    float radius = 1;  // cone base half-width, or circle radius
  };
  // Keys (life 0..1, value), linear between them.
  struct SizeOverLifetime {
    bool enabled = false;
    std::vector<std::pair<float, float>> keys{{0, 1}, {1, 1}};
  };
  struct ColorOverLifetime {
    bool enabled = false;
    std::vector<std::pair<float, Color>> keys{{0, Color::white()}, {1, Color::white()}};
  };
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float lifetime = 1;
    float age = 0;
    float size = 1;
    float rotation = 0;
    Color color;
  };

  ParticleSystem() : Drawable(this) {}
  const char* typeName() const override { return "ParticleSystem"; }

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  SizeOverLifetime sizeOverLifetime;
  ColorOverLifetime colorOverLifetime;
  // The particle picture (a soft white dot when none) and how it blends.
  std::shared_ptr<Sprite> sprite;
  BlendMode blend = BlendMode::Normal;

  void play(bool withChildren = true);
  // Ends emission; live particles finish their lives unless clear is set.
  void stop(bool withChildren = true, bool clearParticles = false);
  void pause(bool withChildren = true);
  void clear(bool withChildren = true);
  // Runs the system t seconds (from the start when restart) and leaves it paused there.
  void simulate(float t, bool withChildren = true, bool restart = true);
  void emit(int count);

  // Playing: from play() until stopped, or until a non-looping system has emitted and its particles died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // One simulation step (lateUpdate calls it with the frame time).
  void step(float dt);
  void draw(Painter& painter, const Camera& camera) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  std::vector<ParticleSystem*> family(bool withChildren);
  void restartCycle();
  void emitOne();
  void advanceEmission(float dt);
  float sizeAt(float life) const;
  Color colorAt(float life) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float rateCarry_ = 0;
  std::vector<bool> burstDone_;
};

}  // namespace engine
