#pragma once
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace testing_support {

// A finger's swipe between two screen points through the real input: a press, three moves and a
// release, with one frame after each (five frames).
template <class RunFrame>
void SwipeOnScreen(engine::Vec2 from, engine::Vec2 to, RunFrame runFrame) {
  engine::Input::injectPointerDown(from);
  runFrame();
  for (int i = 1; i <= 3; ++i) {
    engine::Input::injectPointerMove(from + (to - from) * (static_cast<float>(i) / 3));
    runFrame();
  }
  engine::Input::injectPointerUp(to);
  runFrame();
}

}  // namespace testing_support
