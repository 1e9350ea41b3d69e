/*
 * Keeps pictures as SDL surfaces in memory and makes their device textures only when a renderer
 * asks for one. fromEncoded and create both end in fromSurface, which settles the pixel format, so
 * other code here can treat a pixel as one 32-bit word. Edits raise version_; deviceHandle and
 * grey compare it with the version they last copied and redo their work only when it differs.
 * Textures also enter a set of live ones, through which releaseDevice finds those made on a given
 * device.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
// What SDL's software blitters are fastest at; the pixel accessors go through the format anyway.
constexpr uint32_t kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Holds plain pointers and owns nothing: the constructor adds and the destructor removes.
std::unordered_set<const Texture*>& live() {
  static std::unordered_set<const Texture*> s;
  return s;
}

// Surface rows run top first while callers count from the bottom: with h = 4, yFromBottom 0 is row
// 3. Rows are stepped in bytes because the pitch may include padding. Callers check the range
// first.
uint32_t* pixelAt(SDL_Surface* s, int x, int yFromBottom) {
  auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(s->h - 1 - yFromBottom) * s->pitch;
  return reinterpret_cast<uint32_t*>(row) + x;
}
}  // namespace

Texture::Texture(Kind kind, int w, int h, std::string name) : kind_(kind), width_(w), height_(h), name_(std::move(name)) {
  live().insert(this);
}

Texture::~Texture() {
  dropDeviceTexture();
  if (surface_) SDL_FreeSurface(surface_);
  live().erase(this);
}

std::shared_ptr<Texture> Texture::fromEncoded(const std::string& bytes, std::string name) {
  if (bytes.empty()) return nullptr;
  // The bytes are only borrowed, which is enough because decoding ends before the return; the 1
  // passed to IMG_Load_RW makes it close rw, also on failure.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  return s ? fromSurface(s, std::move(name)) : nullptr;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  if (surface->format->format != kPixelFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    // Freed before the result is checked: the caller has given the surface up even when nullptr
    // comes back.
    SDL_FreeSurface(surface);
    if (!converted) {
      Log::error("cannot convert the picture '" + name + "': " + SDL_GetError());
      return nullptr;
    }
    surface = converted;
  }
  std::shared_ptr<Texture> t(new Texture(Kind::Image, surface->w, surface->h, std::move(name)));
  t->surface_ = surface;
  return t;
}

std::shared_ptr<Texture> Texture::create(int width, int height, std::string name) {
  if (width <= 0 || height <= 0) {
    Log::error("texture '" + name + "' needs a positive size");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  return fromSurface(s, std::move(name));
}

std::shared_ptr<Texture> Texture::createTarget(int width, int height, std::string name) {
  if (width <= 0 || height <= 0) {
    Log::error("render target '" + name + "' needs a positive size");
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(Kind::Target, width, height, std::move(name)));
}

Color Texture::getPixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  uint8_t r, g, b, a;
  SDL_GetRGBA(*pixelAt(surface_, x, y), surface_->format, &r, &g, &b, &a);
  return Color::rgba8(r, g, b, a);
}

void Texture::setPixel(int x, int y, const Color& c) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  *pixelAt(surface_, x, y) = SDL_MapRGBA(surface_->format, c.r8(), c.g8(), c.b8(), c.a8());
  // Marks the whole picture for upload, so a hundred calls between two draws still cost one
  // upload.
  ++version_;
}

void Texture::fill(const Color& c) {
  if (!surface_) return;
  SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, c.r8(), c.g8(), c.b8(), c.a8()));
  ++version_;
}

// A target has no pixels in memory and returns itself, as does a picture whose copy fails. A
// rebuild destroys the previous twin, so don't keep the reference past a change of the pixels.
const Texture& Texture::grey() const {
  if (!surface_) return *this;
  if (grey_ && greyVersion_ == version_) return *grey_;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface_, kPixelFormat, 0);
  if (!copy) return *this;
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) + static_cast<size_t>(y) * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      uint8_t r, g, b, a;
      SDL_GetRGBA(row[x], copy->format, &r, &g, &b, &a);
      // The weights add up to 1000, so white stays 255; pure red becomes 255 * 299 / 1000 = 76.
      auto l = static_cast<uint8_t>((r * 299 + g * 587 + b * 114) / 1000);
      row[x] = SDL_MapRGBA(copy->format, l, l, l, a);
    }
  }
  grey_.reset(new Texture(Kind::Image, copy->w, copy->h, name_ + "#grey"));
  grey_->surface_ = copy;
  greyVersion_ = version_;
  return *grey_;
}

void Texture::dropDeviceTexture() const {
  if (device_) SDL_DestroyTexture(device_);
  device_ = nullptr;
  deviceSerial_ = 0;
  uploadedVersion_ = 0;
}

SDL_Texture* Texture::deviceHandle(RenderDevice& device) const {
  // A handle belongs to the renderer that made it, so one with another serial is dropped and made
  // anew below.
  if (device_ && deviceSerial_ != device.serial()) dropDeviceTexture();
  if (!device_) {
    if (kind_ == Kind::Target) {
      device_ = SDL_CreateTexture(device.sdl(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, width_, height_);
    } else {
      device_ = SDL_CreateTexture(device.sdl(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, width_, height_);
    }
    if (!device_) {
      Log::once("texture-upload:" + name_, LogLevel::Error,
                "cannot make the device texture '" + name_ + "': " + SDL_GetError());
      return nullptr;
    }
    deviceSerial_ = device.serial();
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(device_, SDL_ScaleModeLinear);
    if (kind_ == Kind::Target) {
      // A new target starts transparent.
      SDL_Texture* previous = SDL_GetRenderTarget(device.sdl());
      SDL_SetRenderTarget(device.sdl(), device_);
      SDL_SetRenderDrawBlendMode(device.sdl(), SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(device.sdl(), 0, 0, 0, 0);
      SDL_RenderClear(device.sdl());
      SDL_SetRenderTarget(device.sdl(), previous);
    }
  }
  // version_ starts at 1 and a drop sets uploadedVersion_ to 0, so a new device texture gets its
  // pixels here at once.
  if (kind_ == Kind::Image && uploadedVersion_ != version_) {
    SDL_UpdateTexture(device_, nullptr, surface_->pixels, surface_->pitch);
    uploadedVersion_ = version_;
  }
  return device_;
}

void Texture::releaseDevice(uint64_t serial) {
  for (const Texture* t : live()) {
    if (t->deviceSerial_ == serial) t->dropDeviceTexture();
    if (t->grey_ && t->grey_->deviceSerial_ == serial) t->grey_->dropDeviceTexture();
  }
}

size_t Texture::liveCount() { return live().size(); }

}  // namespace engine
