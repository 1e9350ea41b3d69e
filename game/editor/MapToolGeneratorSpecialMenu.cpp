/*
 * Turns a chip code into its position in a fixed table by linear search, so the order of the
 * entries defines the index callers receive: "N1" gives 0 and "N1H" gives 6.
 */
#include "game/editor/MapToolGeneratorSpecialMenu.h"

#include <algorithm>

namespace game {

const std::array<std::string, 27> MapToolGeneratorSpecialMenu::blockListNames = {
    "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
    "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

int MapToolGeneratorSpecialMenu::GetGeneratorSpecialBlockIndex(const std::string& code) {
  auto it = std::find(blockListNames.begin(), blockListNames.end(), code);
  return it == blockListNames.end() ? -1 : static_cast<int>(it - blockListNames.begin());
}

}  // namespace game
