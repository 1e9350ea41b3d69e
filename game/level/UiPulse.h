#pragma once

namespace engine {
class Transform;
}

namespace game {

// The display's attention pulse: a widget grows to twice its size and shrinks back to 1. A pulse
// that comes while one runs starts again from the current size.
class UiPulse {
 public:
  static void Pulse(engine::Transform& t, float growTime, float shrinkTime);
};

}  // namespace game
