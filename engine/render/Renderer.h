#pragma once
// The frame's drawing, run in the Draw phase: clear to the backdrop; every enabled camera in depth
// order (cameras with a target texture first) draws its drawables (see Drawable.h) clipped to its
// pixel rect; then the screen drawables (overlay canvases) draw in their order.
// It draws offscreen (SDL software renderer, no display needed) until attachWindow() is called.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Runtime;

class Renderer {
 public:
  static constexpr int kDefaultWidth = 640;
  static constexpr int kDefaultHeight = 1136;

  explicit Renderer(Runtime& runtime, int offscreenWidth = kDefaultWidth, int offscreenHeight = kDefaultHeight);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  static Renderer& current();
  static Renderer* currentOrNull();

  // Draw into the window from now on; pictures re-upload on first use.
  void attachWindow(SDL_Renderer* renderer, SDL_Window* window);
  // A new offscreen surface of this size (the screen size tests and headless runs see).
  bool setOffscreenSize(int width, int height);
  bool offscreen() const { return device_->isOffscreen(); }

  RenderDevice& device() { return *device_; }
  Painter& painter() { return *painter_; }

  // Runs one frame's drawing (the Draw phase calls it).
  void drawFrame();
  // Headless runs that never look at pixels (scripted play) may skip drawing; a pending capture
  // still draws its frame.
  void setDrawEnabled(bool on) { drawEnabled_ = on; }
  bool drawEnabled() const { return drawEnabled_; }
  // Writes what was drawn last as PNG; false (and logged) on failure.
  bool saveScreenshot(const std::filesystem::path& file);
  // Writes the PNG right after frame `frame` (Time::frameCount) has drawn.
  void captureFrame(uint64_t frame, std::filesystem::path file);
  // Empty while a capture is pending or none was asked; then whether it was written.
  std::optional<bool> captureResult() const { return captureResult_; }

  Color backdrop() const { return backdrop_; }
  void setBackdrop(const Color& c) { backdrop_ = c; }
  // Frames drawn since the renderer started (captures included).
  uint64_t framesDrawn() const { return framesDrawn_; }
  // Draw calls and triangles of the last frame.
  Painter::Stats lastFrameStats() const { return lastStats_; }

 private:
  void refreshScreen();
  void drawCameras();

  Runtime& runtime_;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<Painter> painter_;
  int drawHook_ = 0;
  int eventsHook_ = 0;
  int unloader_ = 0;
  Color backdrop_ = Color::rgba8(0x2a, 0x1a, 0x3a);
  Painter::Stats lastStats_;
  bool drawEnabled_ = true;
  uint64_t framesDrawn_ = 0;
  uint64_t captureAt_ = 0;
  std::filesystem::path captureFile_;
  std::optional<bool> captureResult_;
  Renderer* previous_ = nullptr;
};

}  // namespace engine
