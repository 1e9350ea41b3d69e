#pragma once
// Keys by SDL keycode; the names the game and the UI use. Any other SDL keycode casts in as well.
#include <SDL_keycode.h>

#include <cstdint>

namespace engine {

enum class KeyCode : int32_t {
  None = 0,
  Escape = SDLK_ESCAPE,  // the phone's back key
  Return = SDLK_RETURN,
  KeypadEnter = SDLK_KP_ENTER,
  Backspace = SDLK_BACKSPACE,
  Delete = SDLK_DELETE,
  Tab = SDLK_TAB,
  Space = SDLK_SPACE,
  LeftArrow = SDLK_LEFT,
  RightArrow = SDLK_RIGHT,
  UpArrow = SDLK_UP,
  DownArrow = SDLK_DOWN,
  Home = SDLK_HOME,
  End = SDLK_END,
  LeftShift = SDLK_LSHIFT,
  RightShift = SDLK_RSHIFT,
  LeftControl = SDLK_LCTRL,
  RightControl = SDLK_RCTRL,
  A = SDLK_a, C = SDLK_c, V = SDLK_v, X = SDLK_x, Y = SDLK_y, Z = SDLK_z,
  Alpha0 = SDLK_0, Alpha1 = SDLK_1, Alpha9 = SDLK_9,
  F1 = SDLK_F1, F12 = SDLK_F12,
};

}  // namespace engine
