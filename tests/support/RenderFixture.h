#pragma once
// A headless engine with its own art folder: tests paint small PNG sprites, draw a frame offscreen
// and read its pixels back.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace testing_support {

// Frees an SDL surface on scope exit.
struct SurfacePtr {
  SDL_Surface* s = nullptr;
  explicit SurfacePtr(SDL_Surface* surface) : s(surface) {}
  ~SurfacePtr() {
    if (s) SDL_FreeSurface(s);
  }
  SurfacePtr(const SurfacePtr&) = delete;
  SurfacePtr& operator=(const SurfacePtr&) = delete;
  SDL_Surface* operator->() const { return s; }
  explicit operator bool() const { return s != nullptr; }
};

class RenderFixture : public EngineFixture {
 protected:
  std::vector<std::filesystem::path> assetRoots() const override {
    return {art.path(), SWEETMATCH_SOURCE_ASSETS, SWEETMATCH_BUILD_ASSETS};
  }

  // A w x h PNG of one colour at sprites/<name>.png.
  void paintSprite(const std::string& name, int w, int h, const engine::Color& c) {
    std::filesystem::create_directories(art / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r8(), c.g8(), c.b8(), c.a8()));
    IMG_SavePNG(s, (art.path() / "sprites" / (name + ".png")).c_str());
    SDL_FreeSurface(s);
    engine::Sprites::clear();
  }
  void writeManifest(const nlohmann::json& j) {
    std::filesystem::create_directories(art / "sprites");
    std::ofstream(art / "sprites/sprites.json") << j.dump();
    engine::Sprites::clear();
  }

  // A main camera at z = -10 whose orthographic size makes one unit one pixel on a 1136-high screen.
  engine::Camera* makeCamera(float size = 568, const std::string& name = "Main Camera") {
    auto* go = engine::GameObject::create(name);
    go->tag = "MainCamera";
    go->transform().setPosition({0, 0, -10});
    auto* cam = go->addComponent<engine::Camera>();
    cam->setOrthographicSize(size);
    cam->setBackgroundColor(engine::Color::black());
    return cam;
  }

  // The pixel at (x, y) counted from the lower-left corner.
  static engine::Color pixel(const SurfacePtr& s, int x, int y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(s->h - 1 - y) * s->pitch;
    uint8_t r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<uint32_t*>(row)[x], s->format, &r, &g, &b, &a);
    return engine::Color::rgba8(r, g, b, a);
  }
  static bool near(const engine::Color& a, const engine::Color& b, int tolerance = 3) {
    auto d = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)); };
    return d(a.r8(), b.r8()) <= tolerance && d(a.g8(), b.g8()) <= tolerance && d(a.b8(), b.b8()) <= tolerance;
  }
  // Runs a frame and reads what it drew.
  SurfacePtr drawFrame() {
    frames(1);
    return SurfacePtr(engine->renderer().painter().readPixels());
  }

  TempDir art;
};

}  // namespace testing_support
