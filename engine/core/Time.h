#pragma once
#include <cstdint>

namespace engine {

// Frame time as game code reads it. The frame loop advances it once per frame.
class Time {
 public:
  static float time() { return static_cast<float>(s_.time); }
  static double timeAsDouble() { return s_.time; }
  static float deltaTime() { return static_cast<float>(s_.delta); }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static double unscaledTimeAsDouble() { return s_.unscaledTime; }
  static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDelta); }
  static float realtimeSinceStartup() { return static_cast<float>(s_.unscaledTime); }
  static float timeScale() { return static_cast<float>(s_.timeScale); }
  static void setTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  static float maximumDeltaTime() { return static_cast<float>(s_.maxDelta); }
  static void setMaximumDeltaTime(float d) { s_.maxDelta = d > 0 ? d : s_.maxDelta; }
  static uint64_t frameCount() { return s_.frame; }
  // The frame phase now running (1 to 9; 0 between frames).
  static int phase() { return s_.phase; }

  // Frame loop side.
  static void reset();
  static void beginFrame(double realDelta);
  static void setPhase(int p) { s_.phase = p; }

 private:
  struct State {
    double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0;
    double timeScale = 1, maxDelta = 1.0 / 3.0;
    uint64_t frame = 0;
    int phase = 0;
  };
  static State s_;
};

}  // namespace engine
