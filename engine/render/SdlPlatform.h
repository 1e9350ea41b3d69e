#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Runtime;

// The desktop window: a portrait window scaled to fit the display, its events and its frame.
// Mouse, touch, key and text events go to Input in screen pixels (lower-left origin, y up).
class SdlPlatform : public Platform {
 public:
  // Opens the window; check ok() (false when there is no display).
  SdlPlatform(Runtime& runtime, const std::string& title, int referenceWidth, int referenceHeight);
  ~SdlPlatform() override;
  bool ok() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }

  void pumpEvents() override;
  void present() override;
  bool paced() const override { return true; }
  bool headless() const override { return false; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Whether a display can be opened at all.
  static bool displayAvailable();

 private:
  void postInput(const SDL_Event& e);
  // Window coordinates (top-left origin) to drawable pixels from the lower-left corner.
  Vec2 toScreen(float x, float y) const;

  Runtime& runtime_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
};

}  // namespace engine
