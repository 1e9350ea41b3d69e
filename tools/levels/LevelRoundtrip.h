#pragma once
#include <string>
#include <vector>

namespace levels {

// Reads each level from the level tables, writes it with the level-text writers, reads that again
// and reports every field that came back different.
class LevelRoundtrip {
 public:
  static std::vector<std::string> Run(const std::vector<int>& levelIds);

 private:
  static void Level(int gid, std::vector<std::string>& out);
  static void Header(int gid, std::vector<std::string>& out);
};

}  // namespace levels
