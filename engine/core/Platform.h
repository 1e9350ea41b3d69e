#pragma once

namespace engine {

// The system layer under the frame loop: a window with its events, or nothing (headless).
class Platform {
 public:
  virtual ~Platform() = default;
  // Phase 1: deliver window, focus and input events.
  virtual void pumpEvents() {}
  // After the draw phase: show the frame.
  virtual void present() {}
  // A windowed platform is paced by the clock; a headless one advances a fixed step per frame.
  virtual bool paced() const { return false; }
  virtual bool headless() const { return true; }
};

}  // namespace engine
