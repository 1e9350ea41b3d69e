// The level tool: lint, dump and roundtrip the level tables or single level files.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/gamedata/LevelText.h"
#include "game/gamedata/MapData.h"
#include "tools/levels/BoardDump.h"
#include "tools/levels/LevelFiles.h"
#include "tools/levels/LevelLint.h"
#include "tools/levels/LevelRoundtrip.h"

namespace {

// The exit codes separate a finished run that found problems (1) from arguments or files that
// could not be used (2).
constexpr int kOk = 0;
constexpr int kProblems = 1;
constexpr int kUsage = 2;

int Usage() {
  std::cerr << "usage: levels lint FILE...\n"
               "       levels dump [--level N] [--board M] FILE...\n"
               "       levels roundtrip FILE...\n"
               "FILE is LevelData.json, MapData.json (arrays or {\"game\"/\"map\": [...]})\n"
               "or a level file {\"game\": header or [headers], \"map\": [boards]}.\n";
  return kUsage;
}

struct Arguments {
  std::string command;
  std::vector<std::string> files;
  int level = 0;  // 0: every level
  int board = 0;  // 0: every board
};

// The command's name is not checked here; main refuses an unknown one after the files are loaded.
// At least one file is required.
bool Parse(int argc, char** argv, Arguments& a) {
  if (argc < 2) return false;
  a.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without a value, fails this test and is refused by the next branch.
    if ((arg == "--level" || arg == "--board") && i + 1 < argc) {
      int v = 0;
      // Zero is refused because it already means "every" in Arguments.
      if (!game::LevelText::TryParseInt(argv[++i], v) || v <= 0) return false;
      (arg == "--level" ? a.level : a.board) = v;
    } else if (arg.starts_with("--")) {
      return false;
    } else {
      a.files.push_back(arg);
    }
  }
  return !a.files.empty();
}

std::vector<int> LevelIds(const levels::LevelFiles& files) {
  // The set drops repeated gids and sorts them, so two headers for level 7 count as one level.
  // Boards without a header are not listed.
  std::set<int> ids;
  for (const auto& h : files.headers) ids.insert(h.gid);
  return {ids.begin(), ids.end()};
}

int Report(const std::vector<std::string>& problems, const char* what, size_t levels) {
  for (const auto& p : problems) std::cout << p << "\n";
  if (problems.empty()) {
    std::cout << what << ": " << levels << " level(s) ok\n";
    return kOk;
  }
  std::cout << what << ": " << problems.size() << " problem(s)\n";
  return kProblems;
}

int Dump(const Arguments& a, const levels::LevelFiles& files) {
  bool any = false;
  for (int gid : LevelIds(files)) {
    if (a.level != 0 && gid != a.level) continue;
    const game::MapData level(gid);
    for (int i = 0; i < level.SubMapCount(); ++i) {
      // The option counts boards from 1 and the loop from 0, so --board 2 draws index 1.
      if (a.board != 0 && i + 1 != a.board) continue;
      std::cout << levels::BoardDump::Draw(level, i) << "\n";
      any = true;
    }
  }
  // A selection that matches nothing is a failure, such as --board 3 on levels with two boards.
  if (!any) {
    std::cerr << "levels: no such level or board\n";
    return kProblems;
  }
  std::cout << levels::BoardDump::Legend();
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments a;
  if (!Parse(argc, argv, a)) return Usage();
  // The tool reports problems itself; the readers' log lines would only repeat them.
  engine::Log::setLevel(engine::LogLevel::Off);

  levels::LevelFiles files;
  // All files are loaded before anything is installed, as a level's header and boards may come
  // from different files. The first file that fails ends the run.
  for (const auto& f : a.files) {
    std::string error;
    if (!files.Load(f, error)) {
      std::cerr << "levels: " << f << ": " << error << "\n";
      return kUsage;
    }
  }
  // Every command builds its levels by gid from the tables, so this has to come first.
  files.Install();

  if (a.command == "lint") return Report(levels::LevelLint(files).Run(), "lint", LevelIds(files).size());
  if (a.command == "roundtrip") return Report(levels::LevelRoundtrip::Run(LevelIds(files)), "roundtrip", LevelIds(files).size());
  if (a.command == "dump") return Dump(a, files);
  return Usage();
}
