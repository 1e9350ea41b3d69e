#pragma once
// A quiet headless engine shared by the harnesses of one process, made on first use.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace fuzz {

class FuzzEngine {
 public:
  static engine::Engine& get() {
    static FuzzEngine instance;
    return *instance.engine_;
  }

 private:
  FuzzEngine() {
    engine::Log::setLevel(engine::LogLevel::Off);
    engine::EngineOptions o;
    o.headless = true;
    o.seed = 1;
    o.dataDir = data_.path();
    o.assetRoots = {SWEETMATCH_SOURCE_ASSETS};
    engine_ = std::make_unique<engine::Engine>(o);
  }
  testing_support::TempDir data_;
  std::unique_ptr<engine::Engine> engine_;
};

// The input cut at a separator line ("\n----\n"): several texts from one input.
inline std::vector<std::string> pieces(std::string_view input, std::string_view separator = "\n----\n") {
  std::vector<std::string> out;
  for (;;) {
    size_t at = input.find(separator);
    out.emplace_back(input.substr(0, at));
    if (at == std::string_view::npos) return out;
    input.remove_prefix(at + separator.size());
  }
}

}  // namespace fuzz
