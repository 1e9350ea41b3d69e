#pragma once
// Where frames are drawn: the window's SDL renderer, or SDL's software renderer into a surface
// (offscreen: no display needed, and any frame can be read back and saved as PNG).
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

class RenderDevice {
 public:
  // nullptr when SDL cannot make the renderer; the reason goes to the log.
  static std::unique_ptr<RenderDevice> offscreen(int width, int height);
  // Draws through a renderer someone else owns (the window's).
  static std::unique_ptr<RenderDevice> window(SDL_Renderer* renderer, SDL_Window* window);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  bool isOffscreen() const { return surface_ != nullptr; }
  // Unique per device for the life of the process; textures use it to know where they were uploaded.
  uint64_t serial() const { return serial_; }
  // Output size in pixels (the window's drawable size, or the surface's).
  int width() const;
  int height() const;
  float dpi() const;
  // The pixels of the current render target as an RGBA32 surface the caller frees; nullptr on failure.
  SDL_Surface* readPixels() const;

 private:
  RenderDevice() = default;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen only; we own it and the renderer
  uint64_t serial_ = 0;
};

}  // namespace engine
