/*
 * Opens an SDL window with a renderer, feeds its events to the runtime and to Input, and puts
 * finished frames on screen. The constructor either succeeds completely or leaves window_ null
 * with the reason in error_, and the other methods build on that result. pumpEvents() handles
 * quit, pause and focus itself and passes the remaining events to postInput(), which converts
 * positions with toScreen() before posting.
 */
#include "engine/render/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine {

// Reads the environment only and opens no connection, so true means a display is named, not that
// it answers. A variable set to an empty string counts as unset.
bool SdlPlatform::displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

SdlPlatform::SdlPlatform(Runtime& runtime, const std::string& title, int referenceWidth, int referenceHeight)
    : runtime_(runtime) {
  // One finger is one pointer: SDL would also report each touch as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Each failure path after this call gives the subsystems back itself, so the destructor must not
  // do so again.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // When no display answers, SDL falls back to drivers that show nothing; a window there is one nobody sees.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // Such a driver is refused unless SDL_VIDEODRIVER names exactly that one, which lets a run
  // without a display ask for it on purpose.
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(asked && std::strcmp(asked, driver) == 0)) {
    error_ = std::string("no display answered (SDL could only offer its '") + driver + "' driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return;
  }
  // Portrait, scaled down to fit the usable display area.
  int w = referenceWidth, h = referenceHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // The 1.0 keeps the window from growing beyond the reference size. For a 1000 by 2000
    // reference on a usable 1920 by 1000 area the limits are 1, 1.824 and 0.45, so the window
    // becomes about 450 by 900.
    float fit = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.9f / h});
    w = static_cast<int>(w * fit);
    h = static_cast<int>(h * fit);
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return;
  }
  // No vsync: the frame loop paces itself to the game's target rate.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // The message is copied before the cleanup calls, which could replace SDL's error text.
    // Clearing window_ makes ok() false and tells the destructor that nothing is left to release.
    error_ = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

// The renderer goes before the window it draws to. A non-null window_ also stands for the
// subsystems still being held.
SdlPlatform::~SdlPlatform() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

// Drains the whole queue on each call. Resuming may be reported without an earlier pause, because
// a window being shown counts as well as one being restored.
void SdlPlatform::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      runtime_.requestQuit();
    } else if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: runtime_.notifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: runtime_.notifyPause(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: runtime_.notifyFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime_.notifyFocus(true); break;
        default: break;
      }
    } else {
      postInput(e);
    }
  }
}

// SDL measures the window in its own coordinates, which on a high-DPI display are coarser than the
// drawable's pixels. With a 400 by 800 window and an 800 by 1600 output, (100, 200) scales to
// (200, 400) and flips to (200, 1200).
Vec2 SdlPlatform::toScreen(float x, float y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) {
    ow = ww;
    oh = wh;
  }
  float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
  return {x * sx, static_cast<float>(oh) - y * sy};
}

void SdlPlatform::postInput(const SDL_Event& e) {
  InputEvent in;
  using T = InputEvent::Type;
  auto button = [](uint8_t b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      in.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
      in.button = button(e.button.button);
      // Buttons other than left, right and middle map to -1 and are dropped.
      if (in.button < 0) return;
      in.position = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      in.type = T::PointerMove;
      in.position = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      in.type = T::Scroll;
      in.delta = {e.wheel.preciseX, e.wheel.preciseY};
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key gives one KeyDown; SDL's automatic repeats are ignored.
      if (e.key.repeat) return;
      in.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
      in.key = static_cast<KeyCode>(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      in.type = T::Text;
      in.text = e.text.text;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      in.type = e.type == SDL_FINGERDOWN ? T::TouchDown : e.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
      in.finger = static_cast<int>(e.tfinger.fingerId);
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      // SDL gives finger positions as 0..1 of the window, so they are first brought to window
      // coordinates, the input toScreen() expects.
      in.position = toScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      break;
    }
    default: return;
  }
  Input::post(std::move(in));
}

void SdlPlatform::present() {
  if (!renderer_) return;
  SDL_RenderPresent(renderer_);
  // The next frame starts from a clean backdrop.
  SDL_SetRenderDrawColor(renderer_, 0x2a, 0x1a, 0x3a, 0xff);
  SDL_RenderClear(renderer_);
}

}  // namespace engine
