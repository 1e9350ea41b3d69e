/*
 * Runs a frame's drawing from the runtime's Draw phase and owns the device and the painter that
 * draws on it. A frame clears the target, lets the cameras draw, then the screen drawables,
 * flushes, and finally writes a screenshot if one is due. The screen size is refreshed in the
 * Events phase and again before drawing. Renderers form a stack through previous_: a new one
 * becomes current and restores its predecessor when destroyed, so they should be destroyed in
 * reverse order of creation.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ScreenDrawable.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
Renderer* gRenderer = nullptr;
}

Renderer::Renderer(Runtime& runtime, int width, int height) : runtime_(runtime), previous_(gRenderer) {
  device_ = RenderDevice::offscreen(width, height);
  // A refused size, such as 0x0, falls back to the default; the constructor throws only if that
  // fails too.
  if (!device_) device_ = RenderDevice::offscreen(kDefaultWidth, kDefaultHeight);
  if (!device_) throw std::runtime_error("cannot start the offscreen renderer: " + std::string(SDL_GetError()));
  painter_ = std::make_unique<Painter>(*device_);
  refreshScreen();
  drawHook_ = runtime_.addHook(Phase::Draw, [this] { drawFrame(); });
  eventsHook_ = runtime_.addHook(Phase::Events, [this] { refreshScreen(); });
  unloader_ = Resources::addUnloader([] { Sprites::unloadUnused(); });
  gRenderer = this;
}

Renderer::~Renderer() {
  // The hooks capture this, so they go before the members they use. The painter goes before the
  // device it points to.
  runtime_.removeHook(drawHook_);
  runtime_.removeHook(eventsHook_);
  Resources::removeUnloader(unloader_);
  painter_.reset();
  device_.reset();
  gRenderer = previous_;
}

// Needs a live renderer, since the pointer is dereferenced unchecked; currentOrNull suits callers
// that may run without one.
Renderer& Renderer::current() { return *gRenderer; }
Renderer* Renderer::currentOrNull() { return gRenderer; }

void Renderer::attachWindow(SDL_Renderer* renderer, SDL_Window* window) {
  auto d = RenderDevice::window(renderer, window);
  if (!d) {
    Log::error("no window renderer to draw into; staying offscreen");
    return;
  }
  // The painter switches while the old device still exists; the assignment that follows destroys
  // the old one.
  painter_->setDevice(*d);
  device_ = std::move(d);
  refreshScreen();
}

bool Renderer::setOffscreenSize(int width, int height) {
  auto d = RenderDevice::offscreen(width, height);
  // On failure the current device, painter and screen size stay as they were.
  if (!d) return false;
  painter_->setDevice(*d);
  device_ = std::move(d);
  refreshScreen();
  return true;
}

void Renderer::refreshScreen() { Screen::set(device_->width(), device_->height(), device_->dpi()); }

void Renderer::drawFrame() {
  refreshScreen();
  // The test is "at or after", so a frame already past is still captured: asking for frame 100
  // during frame 120 takes the next one drawn. Zero means nothing is pending.
  bool capture = captureAt_ != 0 && Time::frameCount() >= captureAt_;
  if (!drawEnabled_ && !capture) return;
  ++framesDrawn_;
  painter_->resetStats();
  painter_->clear(backdrop_);
  drawCameras();
  for (ScreenDrawable* d : RenderQueue::collectScreen()) d->drawScreen(*painter_);
  // Pending batches must reach SDL before the counts are copied and the pixels are read.
  painter_->flush();
  lastStats_ = painter_->stats();
  if (capture) {
    captureAt_ = 0;
    captureResult_ = saveScreenshot(captureFile_);
  }
}

void Renderer::drawCameras() {
  std::vector<Camera*> cams;
  for (Camera* c : Camera::allCameras())
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // Cameras drawing into textures go first, so the screen cameras can show what they made.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
    bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
    if (ta != tb) return ta;
    return a->depth() < b->depth();
  });
  for (Camera* cam : cams) {
    Ref<Camera> alive(cam);
    if (cam->targetTexture()) painter_->pushTarget(*cam->targetTexture());
    Rect area = cam->pixelRect();
    // The clip is pushed inside the target and popped before it, as each target entry holds its
    // own clip list.
    painter_->pushClip(area);
    if (cam->clearFlags() == CameraClearFlags::SolidColor) {
      // A target keeps the background's alpha (a mask may start transparent); the screen is opaque.
      Color bg = cam->targetTexture() ? cam->backgroundColor() : cam->backgroundColor().withAlpha(1);
      painter_->fillRect(area, bg, BlendMode::Replace);
    }
    for (Drawable* d : RenderQueue::collect(*cam)) {
      const std::optional<Rect> clip = d->clipOnScreen(*cam);
      if (clip) painter_->pushClip(*clip);
      d->draw(*painter_, *cam);
      if (clip) painter_->popClip();
    }
    painter_->popClip();
    if (cam->targetTexture()) painter_->popTarget();
    // Sends this camera's batch out before the post-render notice, so listeners find the picture
    // drawn.
    painter_->flush();
    if (alive) cam->notifyPostRender();
  }
}

bool Renderer::saveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* s = painter_->readPixels();
  if (!s) return false;
  std::error_code ec;
  // An error here is not reported by itself; a directory that could not be made shows up as a
  // failed PNG write.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) Log::error("cannot write the screenshot " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

void Renderer::captureFrame(uint64_t frame, std::filesystem::path file) {
  // Frame 0 becomes 1 because 0 stands for no request. A new request replaces one still pending.
  captureAt_ = std::max<uint64_t>(frame, 1);
  captureFile_ = std::move(file);
  captureResult_.reset();
}

}  // namespace engine
