#include "engine/render/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

bool SdlPlatform::displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

SdlPlatform::SdlPlatform(Runtime& runtime, const std::string& title, int referenceWidth, int referenceHeight)
    : runtime_(runtime) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // Portrait, scaled down to fit the usable display area.
  int w = referenceWidth, h = referenceHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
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
    error_ = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

SdlPlatform::~SdlPlatform() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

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
    }
  }
}

void SdlPlatform::present() {
  if (!renderer_) return;
  SDL_RenderPresent(renderer_);
  // The next frame starts from a clean backdrop.
  SDL_SetRenderDrawColor(renderer_, 0x2a, 0x1a, 0x3a, 0xff);
  SDL_RenderClear(renderer_);
}

}  // namespace engine
