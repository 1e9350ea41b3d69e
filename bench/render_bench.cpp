// Cost of drawing a full 9x9 board (200 sprites) offscreen, alone and under a canvas of 100 widgets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

const char* const kCandies[] = {"candy_red", "candy_orange", "candy_yellow", "candy_green", "candy_blue", "candy_purple"};

// Programs sit in build/bin and the generated art in build/assets.
std::filesystem::path buildAssets() {
  std::error_code ec;
  // With ec passed, a failed link read doesn't throw, and the path falls back to assets under the
  // working directory. Otherwise two parent steps turn build/bin/<program> into build, next to
  // which assets is appended.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path("assets") : exe.parent_path().parent_path() / "assets";
}

std::unique_ptr<Engine> makeEngine() {
  EngineOptions o;
  o.seed = 1;
  // An empty dataDir would mean the user's own data folder, so a temp folder keeps the run's
  // stores out of it.
  o.dataDir = std::filesystem::temp_directory_path() / "sweetmatch-render-bench";
  o.assetRoots = {buildAssets()};
  o.targetFrameRate = 50;
  return std::make_unique<Engine>(o);
}

// The object takes its sprite's name, and pos is relative to parent.
SpriteRenderer* put(GameObject* parent, const std::string& sprite, Vec3 pos, int order) {
  auto* go = GameObject::create(sprite, parent);
  go->transform().setLocalPosition(pos);
  auto* r = go->addComponent<SpriteRenderer>();
  r->setSprite(sprite);
  r->setSortingOrder(order);
  return r;
}

// 81 tiles, 81 candies, the frame and a few specials: 200 sprites.
void buildBoard() {
  auto* cam = GameObject::create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().setPosition({0, 0, -10});
  // 568 is half of 1136, the reference height buildCanvas scales from.
  cam->addComponent<Camera>()->setOrthographicSize(568);
  auto* board = GameObject::create("Board");
  auto* bg = put(board, "bg_game", {0, 0, 5}, -10);
  bg->transform().setLocalScale({80, 2.3f, 1});
  // Cell centres run from -4 * 68 = -272 to 272 on both axes, so the board is centred on the
  // origin.
  const float cell = 68;
  int sprites = 1;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      Vec3 p{(x - 4) * cell, (y - 4) * cell, 0};
      put(board, (x + y) % 2 ? "tile_dark" : "tile_light", p, 0);
      // A step right adds 7, which is 1 modulo 6, and a step up adds 3, so direct neighbours
      // differ: x = 2, y = 1 gives 17 % 6 = 5, candy_purple.
      put(board, kCandies[(x * 7 + y * 3) % 6], p, 10);
      sprites += 2;
    }
  const char* frame[] = {"frame_top", "frame_bottom", "frame_left", "frame_right"};
  // The background and cells make 1 + 162 = 163 sprites, so this adds 37. Changing the cell loop
  // changes this number, not the total.
  for (int i = 0; sprites < 200; ++i, ++sprites) {
    // i % 9 picks the place along a side and i % 4 the side: i = 5 gives t = 68 and the bottom
    // edge, at {68, -314}.
    float t = static_cast<float>(i % 9 - 4) * cell;
    float edge = 4.5f * cell + 8;
    Vec3 p = i % 4 == 0 ? Vec3{t, edge, 0} : i % 4 == 1 ? Vec3{t, -edge, 0} : i % 4 == 2 ? Vec3{-edge, t, 0} : Vec3{edge, t, 0};
    put(board, frame[i % 4], p, 5);
  }
}

// 50 panels with a label each, on an overlay canvas scaled from 640 x 1136.
void buildCanvas() {
  auto* root = GameObject::create("Canvas");
  root->addComponent<RectTransform>();
  root->addComponent<Canvas>();
  auto* scaler = root->addComponent<CanvasScaler>();
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({640, 1136});
  for (int i = 0; i < 50; ++i) {
    auto* panel = GameObject::create("Panel" + std::to_string(i), root);
    auto* rt = panel->addComponent<RectTransform>();
    rt->setSizeDelta({110, 60});
    // Ten rows of five: i = 7 lands in column 2, row 1, at {0, -280}.
    rt->setAnchoredPosition({static_cast<float>(i % 5 - 2) * 120, static_cast<float>(i / 5 - 5) * 70});
    auto* img = panel->addComponent<Image>();
    img->setSprite(Sprites::load(i % 2 ? "ui_button_green" : "ui_panel"));
    img->setType(Image::Type::Sliced);
    auto* label = GameObject::create("Label", panel);
    label->addComponent<RectTransform>()->setSizeDelta({110, 60});
    auto* text = label->addComponent<Text>();
    // Every third label, from 0 on, is Chinese, so text of both scripts gets drawn.
    text->setText(i % 3 ? "Level " + std::to_string(i) : "关卡 " + std::to_string(i));
    text->setFontSize(22);
    text->setAlignment(TextAnchor::MiddleCenter);
  }
}

void BM_BoardFrame(benchmark::State& state) {
  auto eng = makeEngine();
  buildBoard();
  if (state.range(0)) buildCanvas();
  // Three untimed frames keep first-frame work out of the measurement.
  eng->run(3);
  for (auto _ : state) eng->frame();
  // These counts describe the last frame alone, not a sum over the iterations.
  auto stats = eng->renderer().lastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
}
BENCHMARK(BM_BoardFrame)->Arg(0)->Arg(1)->ArgName("canvas")->Unit(benchmark::kMillisecond);

// The drawing alone, without the rest of the frame.
void BM_BoardDrawOnly(benchmark::State& state) {
  auto eng = makeEngine();
  buildBoard();
  eng->run(3);
  // Calls the renderer directly, so the runtime's phases and their hooks don't run between draws.
  for (auto _ : state) eng->renderer().drawFrame();
}
BENCHMARK(BM_BoardDrawOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
