// Runs the kept inputs of one harness through it: `fuzz_replay NAME FOLDER`. Each input once found a
// fault; replaying them in the normal suite keeps those faults mended without a fuzzing build.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzHarness.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_replay HARNESS FOLDER\n");
    return 2;
  }
  fuzz::Entry entry = fuzz::findHarness(argv[1]);
  if (!entry) {
    std::fprintf(stderr, "fuzz_replay: no harness '%s' (a folder under regressions/ needs one)\n", argv[1]);
    return 2;
  }
  std::error_code ec;
  std::vector<std::filesystem::path> inputs;
  for (const auto& e : std::filesystem::directory_iterator(argv[2], ec))
    if (e.is_regular_file()) inputs.push_back(e.path());
  if (ec) {
    std::fprintf(stderr, "fuzz_replay: cannot read %s: %s\n", argv[2], ec.message().c_str());
    return 2;
  }
  std::sort(inputs.begin(), inputs.end());
  for (const auto& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("%s: %s (%zu bytes)\n", argv[1], path.filename().c_str(), data.size());
    std::fflush(stdout);
    entry(data);
  }
  std::printf("%zu input(s) replayed, no fault\n", inputs.size());
  return 0;
}
