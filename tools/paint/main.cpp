// Paints the game's sprites: `paint --out DIR` writes DIR/<name>.png and DIR/sprites.json;
// `paint --sheet FILE [PREFIX]` writes a contact sheet of every sprite (of those whose name starts with
// PREFIX); `paint --list` prints the names.
#include <exception>
#include <iostream>
#include <string>

#include "tools/paint/ContactSheet.h"
#include "tools/paint/Painter.h"
#include "tools/paint/SpriteTable.h"

namespace {

int usage() {
  std::cerr << "usage: paint --out DIR | --sheet FILE [PREFIX] | --list\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return usage();
  }
  std::string mode = argv[1];
  try {
    paint::SpriteTable table = paint::SpriteTable::standard();
    if (mode == "--list" && argc == 2) {
      for (const auto& s : table.sprites()) {
        std::cout << s.name << "\n";
      }
      return 0;
    }
    if (mode == "--sheet" && argc == 4) {
      paint::SpriteTable some;
      for (const auto& s : table.sprites())
        if (s.name.starts_with(argv[3])) some.add(s);
      paint::ContactSheet::write(some, argv[2]);
      return 0;
    }
    if (argc != 3) {
      return usage();
    }
    if (mode == "--out") {
      paint::Painter::writeAll(table, argv[2]);
      return 0;
    }
    if (mode == "--sheet") {
      paint::ContactSheet::write(table, argv[2]);
      return 0;
    }
    return usage();
  } catch (const std::exception& e) {
    std::cerr << "paint: " << e.what() << "\n";
    return 1;
  }
}
