/*
 * Ties chip codes to fixed slot numbers in both directions through one table, and writes the
 * weighted slots as level text.
 */
#include "game/gamedata/MapDataGeneratorSpecialDrop.h"

#include "game/gamedata/MapData.h"

namespace game {

namespace {

// A code's position here is its slot number, so inserting or reordering entries changes what both
// lookups return.
const std::array<std::string_view, 27> kSlotCodes = {
    "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
    "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

}  // namespace

int MapDataGeneratorSpecialDrop::SlotIndexOfCode(std::string_view code) {
  for (size_t i = 0; i < kSlotCodes.size(); ++i)
    if (kSlotCodes[i] == code) return static_cast<int>(i);
  return -1;
}

std::string_view MapDataGeneratorSpecialDrop::CodeOfSlot(int index) {
  return index >= 0 && index < static_cast<int>(kSlotCodes.size()) ? kSlotCodes[index] : std::string_view();
}

std::string MapDataGeneratorSpecialDrop::GetJsonFormat() const {
  std::string entries;
  for (const auto& b : dropBlocks) {
    if (b.prob <= 0) continue;
    // Testing the text built so far, not the slot index, keeps a leading colon out when the first
    // slots have no weight.
    if (!entries.empty()) entries += ":";
    entries += MapData::GetChipJsonFormat(b.chipType, b.chipColor) + "-" + std::to_string(b.prob);
  }
  if (entries.empty()) return {};
  return "GS|" + std::to_string(generatorParseX) + std::to_string(generatorParseY) + "=" + entries;
}

}  // namespace game
