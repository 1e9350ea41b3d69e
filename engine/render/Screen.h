#pragma once
// Facts about the screen being drawn: the window's drawable size (or the offscreen surface's) in pixels.
namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  // Renderer side.
  static void set(int width, int height, float dpi) {
    width_ = width;
    height_ = height;
    dpi_ = dpi;
  }

 private:
  static inline int width_ = 640;
  static inline int height_ = 1136;
  static inline float dpi_ = 96;
};

}  // namespace engine
