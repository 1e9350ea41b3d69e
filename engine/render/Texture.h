#pragma once
// A picture the renderer can draw. Image textures keep their pixels in memory (so code can read
// and edit them, e.g. a mask) and upload to whichever device draws them, on first use; switching from
// the offscreen device to the window just re-uploads. Target textures live on the device only: a camera
// or Painter::pushTarget draws into them (the scratch card's mask); their content is lost if the device changes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RenderDevice;

class Texture {
 public:
  enum class Kind { Image, Target };

  // Takes ownership of the surface; it is converted to 32-bit ARGB when needed. nullptr for a null surface.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
  // A picture from the bytes of an image file (PNG, JPEG); nullptr when they do not decode.
  static std::shared_ptr<Texture> fromEncoded(const std::string& bytes, std::string name);
  // A blank (transparent) image texture.
  static std::shared_ptr<Texture> create(int width, int height, std::string name);
  static std::shared_ptr<Texture> createTarget(int width, int height, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Kind kind() const { return kind_; }

  // Image textures: pixels with (0, 0) at the lower-left corner, as the game addresses them.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, const Color& c);
  void fill(const Color& c);
  // The 32-bit ARGB pixels, rows top first; call pixelsChanged() after writing them directly.
  SDL_Surface* surface() const { return surface_; }
  void pixelsChanged() { ++version_; }

  // The desaturated twin used for the grey look of disabled pictures, made on first use.
  const Texture& grey() const;

  // Drawing side: the device's texture, uploaded (or made, for targets) on first use there.
  SDL_Texture* deviceHandle(RenderDevice& device) const;
  // Forgets every device texture made on that device (it is going away).
  static void releaseDevice(uint64_t serial);
  static size_t liveCount();

 private:
  Texture(Kind kind, int w, int h, std::string name);
  void dropDeviceTexture() const;

  Kind kind_;
  int width_ = 0, height_ = 0;
  std::string name_;
  SDL_Surface* surface_ = nullptr;
  uint64_t version_ = 1;
  mutable std::unique_ptr<Texture> grey_;
  mutable uint64_t greyVersion_ = 0;
  mutable SDL_Texture* device_ = nullptr;
  mutable uint64_t deviceSerial_ = 0;
  mutable uint64_t uploadedVersion_ = 0;
};

}  // namespace engine
