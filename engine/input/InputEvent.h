#pragma once
// One input event as the platform (or a test) hands it over. Positions are screen pixels from the
// lower-left corner, y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, Text, TouchDown, TouchMove, TouchUp, TouchCancel };
  Type type = Type::PointerMove;
  Vec2 position;
  int button = 0;  // 0 left, 1 right, 2 middle
  int finger = 0;
  Vec2 delta;      // scroll amount
  KeyCode key = KeyCode::None;
  std::string text;
};

}  // namespace engine
