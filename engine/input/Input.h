#pragma once
// Mouse, touches and keys as game code reads them during a frame. Positions are screen pixels from
// the lower-left corner (y up), like Camera screen points. "Down" and "up" hold for the one frame in
// which the press or release happened. The platform posts events; tests inject them through the
// same queue, and the queue is applied at the start of the next frame (events phase).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kButtons = 3;

  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static Vec2 mousePosition();
  static Vec2 mouseScrollDelta();

  static int touchCount();
  static Touch getTouch(int index);

  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // The phone's back key: Escape released this frame.
  static bool backKeyReleased() { return getKeyUp(KeyCode::Escape); }
  // Text typed this frame (UTF-8).
  static const std::string& inputString();

  // Platform and test side.
  static void post(InputEvent e);
  static void injectPointerDown(Vec2 screen, int button = 0);
  static void injectPointerMove(Vec2 screen);
  static void injectPointerUp(Vec2 screen, int button = 0);
  static void injectScroll(Vec2 delta);
  static void injectKeyDown(KeyCode key);
  static void injectKeyUp(KeyCode key);
  // Down then up: a full key press over the next frame.
  static void injectKeyPress(KeyCode key);
  static void injectText(std::string utf8);
  static void injectTouch(int finger, TouchPhase phase, Vec2 screen);

  // Ends last frame's presses and applies the queued events (start of each frame).
  static void beginFrame();
  static size_t queued();
  static void reset();
};

}  // namespace engine
