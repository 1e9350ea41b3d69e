// Renders the game's sounds: `synth --out DIR` writes DIR/<name>.wav and DIR/sounds.json;
// `synth --list` prints the clip names.
#include <exception>
#include <iostream>
#include <string>

#include "tools/synth/ClipTable.h"

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  try {
    synth::ClipTable table = synth::ClipTable::standard();
    if (mode == "--list" && argc == 2) {
      for (const auto& c : table.clips()) {
        std::cout << c.name << "\n";
      }
      return 0;
    }
    if (mode == "--out" && argc == 3) {
      table.writeAll(argv[2]);
      return 0;
    }
    std::cerr << "usage: synth --out DIR | --list\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "synth: " << e.what() << "\n";
    return 1;
  }
}
