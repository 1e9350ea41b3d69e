#pragma once
// A private, headless engine per test: fixed frame time, seeded random, its own data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "support/TempDir.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { engine.reset(); }

  // Starts (or restarts, keeping the data folder) the engine.
  void start(int fps = 50, uint32_t seed = 12345) {
    engine.reset();
    engine::EngineOptions o;
    o.headless = true;
    o.seed = seed;
    o.dataDir = dataDir.path();
    o.targetFrameRate = fps;
    o.assetRoots = assetRoots();
    engine = std::make_unique<engine::Engine>(o);
  }
  virtual std::vector<std::filesystem::path> assetRoots() const {
    return {SWEETMATCH_SOURCE_ASSETS, SWEETMATCH_BUILD_ASSETS};
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame();
  }
  engine::World& world() { return engine->world(); }

  TempDir dataDir;
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support
