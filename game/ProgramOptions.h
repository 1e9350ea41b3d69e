#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
  int levelLast = 0;          // --level A-B: the last level of the range (the bot only); else level
  std::string levelFile;      // a level file or a folder with LevelData.json and MapData.json
  std::string script;         // --script FILE: play the level by the script's commands
  std::string play;           // --play bot: the bot plays the level
  std::optional<int> moves;   // --moves K: the bot stops after K moves
  std::optional<std::pair<uint32_t, uint32_t>> seeds;  // --seeds C-D: the bot plays every seed of the range
  bool help = false;

  // A scripted or bot run: headless, in a data folder of its own unless one is given.
  bool playerRun() const { return !script.empty() || !play.empty(); }

  // Parses argv; on a bad argument returns nullopt and sets error.
  static std::optional<ProgramOptions> parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};

}  // namespace game
