// Cost of one headless frame with many updating components and waiting routines: the logic with drawing
// off, as headless runs go, and apart from it the drawing of an empty frame (the clear of the 640 x 1136
// screen that every drawn frame pays; render_bench draws a board).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void update() override {
    angle += 1.5f;
    transform().setLocalEulerAngles({0, 0, angle});
  }
};

struct Waiter : engine::Component {
  void start() override {
    startRoutine(loop());
    startRoutine(timed());
  }
  engine::Routine loop() {
    for (;;) co_await engine::nextFrame();
  }
  engine::Routine timed() {
    for (;;) co_await engine::seconds(0.05);
  }
};

std::unique_ptr<engine::Engine> makeEngine() {
  engine::EngineOptions o;
  o.seed = 1;
  o.dataDir = std::filesystem::temp_directory_path() / "sweetmatch-bench";
  o.targetFrameRate = 50;
  o.drawEveryFrame = false;
  return std::make_unique<engine::Engine>(o);
}

// `objects` spinners, every other one with two waiting routines.
void buildScene(int objects) {
  auto* root = engine::GameObject::create("Root");
  for (int i = 0; i < objects; ++i) {
    auto* go = engine::GameObject::create("Obj", root);
    go->addComponent<Spinner>();
    if (i % 2 == 0) go->addComponent<Waiter>();
  }
}

// The frame's logic: events, starts, updates, routines, tweens, late updates, destroys; nothing drawn.
void BM_FrameLogic(benchmark::State& state) {
  auto eng = makeEngine();
  buildScene(static_cast<int>(state.range(0)));
  eng->frame();
  for (auto _ : state) eng->frame();
  state.counters["components"] = static_cast<double>(eng->world().componentCount());
  state.counters["routines"] = static_cast<double>(eng->world().routines().count());
  state.counters["drawn"] = static_cast<double>(eng->renderer().framesDrawn());
}
BENCHMARK(BM_FrameLogic)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The drawing alone of a frame with a camera and nothing in view.
void BM_EmptyFrameDraw(benchmark::State& state) {
  auto eng = makeEngine();
  auto* cam = engine::GameObject::create("Main Camera");
  cam->tag = "MainCamera";
  cam->addComponent<engine::Camera>()->setOrthographicSize(568);
  eng->frame();
  eng->renderer().setDrawEnabled(true);
  for (auto _ : state) eng->renderer().drawFrame();
}
BENCHMARK(BM_EmptyFrameDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
