#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// Mouse presses at reference-canvas points (origin top left, y down), handed to the engine's input
// through the canvas mapping, so a scripted tap lands where a player's would in any window size.
// An event is delivered at the start of the next frame.
class PointerGesture {
 public:
  enum class Kind { Down, Move, Up };
  struct Event {
    Kind kind = Kind::Down;
    engine::Vec2 at;  // reference-canvas pixels
  };
  // The events of consecutive frames, one list per frame.
  using Frames = std::vector<std::vector<Event>>;

  static void Inject(const Event& event);
  // Hands each frame's events over and runs that frame (`last`: the gesture's last frame).
  static void Play(const Frames& frames, const std::function<void(bool last)>& runFrame);
  // Down, three moves along the way, up at the end: five frames.
  static Frames Swipe(engine::Vec2 from, engine::Vec2 travel);
  // Down, then up on the next frame.
  static Frames Tap(engine::Vec2 at);
};

}  // namespace game
