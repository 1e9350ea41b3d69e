// Cost of the tween step: many tweens (or sequences of them) running at once, one frame per iteration,
// with drawing off so the frame is the tweens' logic (frame_loop_bench measures drawing apart).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

namespace {

engine::EngineOptions options() {
  engine::EngineOptions o;
  o.seed = 1;
  o.dataDir = std::filesystem::temp_directory_path() / "sweetmatch-bench";
  o.targetFrameRate = 50;
  o.drawEveryFrame = false;
  return o;
}

// Separate tweens on separate objects, looping so they never end.
void BM_TweenFrame(benchmark::State& state) {
  engine::Engine eng(options());
  const int n = static_cast<int>(state.range(0));
  auto* root = engine::GameObject::create("Root");
  for (int i = 0; i < n; ++i) {
    auto* go = engine::GameObject::create("Chip", root);
    engine::Tweens::localMove(go->transform(), {static_cast<float>(i), 100, 0}, 0.5f)
        .setEase(engine::Ease::OutBack)
        .setLoops(-1, engine::LoopType::Yoyo);
  }
  eng.frame();
  for (auto _ : state) eng.frame();
  state.counters["tweens"] = static_cast<double>(eng.tweens().count());
}
BENCHMARK(BM_TweenFrame)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same number of tweens, four to a looping sequence (move, scale, rotate, fade-like value).
void BM_SequenceFrame(benchmark::State& state) {
  engine::Engine eng(options());
  const int n = static_cast<int>(state.range(0));
  auto* root = engine::GameObject::create("Root");
  static float sink = 0;
  for (int i = 0; i < n / 4; ++i) {
    auto* go = engine::GameObject::create("Chip", root);
    engine::Transform& t = go->transform();
    engine::Sequence s = engine::Tweens::sequence();
    s.append(engine::Tweens::localMove(t, {10, 10, 0}, 0.2f))
        .join(engine::Tweens::scale(t, 1.3f, 0.2f))
        .append(engine::Tweens::localRotate(t, {0, 0, 15}, 0.1f))
        .append(engine::Tweens::to<float>([] { return sink; }, [](float v) { sink = v; }, 1, 0.2f));
    s.setLoops(-1, engine::LoopType::Yoyo);
  }
  eng.frame();
  for (auto _ : state) eng.frame();
  state.counters["sequences"] = static_cast<double>(eng.tweens().count());
}
BENCHMARK(BM_SequenceFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Making and finishing tweens: a thousand short tweens started every frame.
void BM_TweenChurn(benchmark::State& state) {
  engine::Engine eng(options());
  auto* root = engine::GameObject::create("Root");
  std::vector<engine::GameObject*> objs;
  for (int i = 0; i < 1000; ++i) objs.push_back(engine::GameObject::create("Chip", root));
  for (auto _ : state) {
    for (auto* go : objs) engine::Tweens::scale(go->transform(), 1.2f, 0.02f);
    eng.frame();
  }
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
