#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What the command line asks of the program.
struct ProgramOptions {
  bool headless = false;
  bool headlessForced = false;  // --headless given
  uint64_t frames = 0;          // 0: run until quit (headless runs a fixed number instead)
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string assetsDir;
  std::string logLevel;
  std::string scene;
  std::string screenshot;
  int level = 0;              // 0: the normal start (lobby); else play this level's board at once
  std::string levelFile;      // a level file or a folder with LevelData.json and MapData.json
  bool help = false;

  // Parses argv; on a bad argument returns nullopt and sets error.
  static std::optional<ProgramOptions> parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};

}  // namespace game
