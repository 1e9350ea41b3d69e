// Cost of one headless frame with many updating components and waiting routines.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"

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

void BM_Frame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "sweetmatch-bench";
  engine::EngineOptions o;
  o.seed = 1;
  o.dataDir = dir;
  o.targetFrameRate = 50;
  engine::Engine eng(o);
  const int objects = static_cast<int>(state.range(0));
  auto* root = engine::GameObject::create("Root");
  for (int i = 0; i < objects; ++i) {
    auto* go = engine::GameObject::create("Obj", root);
    go->addComponent<Spinner>();
    if (i % 2 == 0) go->addComponent<Waiter>();
  }
  eng.frame();
  for (auto _ : state) eng.frame();
  state.counters["components"] = static_cast<double>(eng.world().componentCount());
  state.counters["routines"] = static_cast<double>(eng.world().routines().count());
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
