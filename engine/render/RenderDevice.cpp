/*
 * Wraps one SDL renderer as the place frames go, either a software renderer drawing into a surface
 * made here or a window's renderer passed in by the caller. Both factories return null instead of
 * a device when they cannot supply one. A non-null surface_ marks the offscreen kind and decides
 * what the destructor frees. The serial taken at creation is the key under which the destructor
 * has the device's textures released.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Starts at 1 so that serial 0, the field's default, belongs to no finished device.
uint64_t gNextSerial = 1;
constexpr float kDefaultDpi = 96.0f;
}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::offscreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::error("offscreen size must be positive, not " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Log::error(std::string("cannot make the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  // The renderer draws straight into s and does not own it, so s has to outlive it; the destructor
  // destroys them in that order.
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    Log::error(std::string("cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  std::unique_ptr<RenderDevice> d(new RenderDevice);
  d->renderer_ = r;
  d->surface_ = s;
  d->serial_ = gNextSerial++;
  return d;
}

std::unique_ptr<RenderDevice> RenderDevice::window(SDL_Renderer* renderer, SDL_Window* window) {
  if (!renderer) return nullptr;
  std::unique_ptr<RenderDevice> d(new RenderDevice);
  d->renderer_ = renderer;
  d->window_ = window;
  d->serial_ = gNextSerial++;
  return d;
}

RenderDevice::~RenderDevice() {
  // Device textures die with their renderer; drop them first so nothing holds a dangling handle.
  Texture::releaseDevice(serial_);
  if (surface_) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
}

int RenderDevice::width() const {
  int w = 0, h = 0;
  // On failure an offscreen device falls back to its surface's size, while a window device reports
  // 0.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 && surface_) w = surface_->w;
  return w;
}

int RenderDevice::height() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 && surface_) h = surface_->h;
  return h;
}

float RenderDevice::dpi() const {
  if (!window_) return kDefaultDpi;
  float ddpi = 0;
  int index = SDL_GetWindowDisplayIndex(window_);
  if (index < 0 || SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return kDefaultDpi;
  return ddpi;
}

SDL_Surface* RenderDevice::readPixels() const {
  int w = 0, h = 0;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (target) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    w = width();
    h = height();
  }
  // The surface matches the bound target texture if there is one, otherwise the whole output.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  SDL_Rect all{0, 0, w, h};
  if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    Log::error(std::string("cannot read the frame's pixels: ") + SDL_GetError());
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace engine
