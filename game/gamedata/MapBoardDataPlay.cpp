// Preparing a board for play: weighted colour and bring-down lists, first chips without ready matches.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/MapData.h"

namespace game {

namespace {

// Used when a level gives no positive colour weight: the first four colours then come up equally
// often and the last two not at all.
constexpr std::array<int, 6> kDefaultColourWeights = {25, 25, 25, 25, 0, 0};
constexpr std::array<int, 3> kDefaultBringDownWeights = {33, 33, 34};
// Bounds the redraws for one cell. If the list holds a single colour, no draw can ever avoid a
// match.
constexpr int kMaxFirstGenerationRedraws = 100;
// Longest weighted list; larger weights are scaled down to the same shares.
constexpr int64_t kMaxRandomListLength = 100000;

// Weights that are all zero leave nothing to draw from; the defaults take their place.
template <size_t N, size_t D>
void BuildWithFallback(std::vector<int>& list, const std::array<int, N>& weights, const std::array<int, D>& defaults,
                       const char* what) {
  MapBoardData::GenerateRandomList(list, weights.data(), weights.size());
  // The list is empty only if no weight is above 0, since each positive weight leaves at least one
  // entry.
  if (!list.empty()) return;
  engine::Log::warning(std::string("level: ") + what + " weights are all zero, using the default weights");
  MapBoardData::GenerateRandomList(list, defaults.data(), defaults.size());
}

}  // namespace

// Writes index i into the list weights[i] times, replacing the old contents. The weights 25, 25,
// 25, 25, 0, 0 give 100 entries, 25 for each of the indexes 0 to 3.
void MapBoardData::GenerateRandomList(std::vector<int>& list, const int* weights, size_t count) {
  list.clear();
  // The sum and the product below are 64-bit: 300000 * 100000 alone would overflow an int.
  int64_t total = 0;
  for (size_t i = 0; i < count; ++i) total += std::max(weights[i], 0);
  const bool scale = total > kMaxRandomListLength;
  if (scale)
    engine::Log::warning("level: weights adding up to " + std::to_string(total) + " are scaled down to a list of " +
                         std::to_string(kMaxRandomListLength));
  for (size_t i = 0; i < count; ++i) {
    int64_t n = std::max(weights[i], 0);
    // Weights 300000 and 100000 add up to 400000 and become 75000 and 25000 entries. The lower
    // limit of 1 keeps a tiny weight from being rounded down to nothing.
    if (scale && n > 0) n = std::max<int64_t>(n * kMaxRandomListLength / total, 1);
    list.insert(list.end(), static_cast<size_t>(n), static_cast<int>(i));
  }
}

int MapBoardData::GetChipCount() const {
  return static_cast<int>(std::count_if(dropBlockProb.begin(), dropBlockProb.end(), [](int w) { return w > 0; }));
}

// Rebuilds the draw lists from the weights, which throws away colours put in by
// AddChipTypeInRandomList; that call therefore has to come afterwards.
void MapBoardData::InitForGamePlay() {
  BuildWithFallback(dropRandomChipColor, dropBlockProb, kDefaultColourWeights, "colour");
  chipCount = GetChipCount() > 0 ? GetChipCount()
                                 : static_cast<int>(std::count_if(kDefaultColourWeights.begin(), kDefaultColourWeights.end(),
                                                                  [](int w) { return w > 0; }));
  // The bring-down list belongs to the whole level, not to this board, so it is built only if a
  // main map is loaded.
  if (MapData* m = MapData::main.get())
    BuildWithFallback(m->dropRandomBringDown, m->dropBringDownProb, kDefaultBringDownWeights, "bring-down");
  for (auto& group : listMovingSlot) group.InitForGamePlay();
  for (auto& group : listRotationSlot) group.InitForGamePlay();
  if (MapData::main && MapData::main->target == GoalTarget::Digging) MapData::main->InitForDiggingMode();
}

int MapBoardData::GetRandomChip() {
  if (dropRandomChipColor.empty()) BuildWithFallback(dropRandomChipColor, dropBlockProb, kDefaultColourWeights, "colour");
  return dropRandomChipColor[engine::Random::range(0, static_cast<int>(dropRandomChipColor.size()))];
}

int MapBoardData::GetRandomChipExceptOneColor(int colour) {
  // Called only to fill the list; the drawn colour is dropped. Without it, the check below would
  // see an empty list and find no other colour.
  if (dropRandomChipColor.empty()) GetRandomChip();
  const bool other = std::any_of(dropRandomChipColor.begin(), dropRandomChipColor.end(), [&](int c) { return c != colour; });
  // Without this exit the loop below would never end: a list of nothing but 2s cannot give a
  // colour other than 2.
  if (!other) return colour;
  int drawn = colour;
  while (drawn == colour) drawn = GetRandomChip();
  return drawn;
}

int MapBoardData::GetRandomBringDown() {
  MapData* m = MapData::main.get();
  // With no main map there are no weights to draw by, and the result is index 0.
  if (!m) return 0;
  if (m->dropRandomBringDown.empty())
    BuildWithFallback(m->dropRandomBringDown, m->dropBringDownProb, kDefaultBringDownWeights, "bring-down");
  return m->dropRandomBringDown[engine::Random::range(0, static_cast<int>(m->dropRandomBringDown.size()))];
}

// Tells whether colour c at (x, y) would complete a match, looking at neighbours only. It covers
// the cell as the end or the middle of a straight three, then as a corner of each of the four 2 x
// 2 squares.
bool MapBoardData::MatchesAround(int x, int y, int c) const {
  auto is = [&](int dx, int dy) { return GetChip(x + dx, y + dy) == c; };
  return (is(0, 1) && is(0, 2)) || (is(1, 0) && is(2, 0)) || (is(0, -1) && is(0, -2)) || (is(-1, 0) && is(-2, 0)) ||
         (is(-1, 0) && is(1, 0)) || (is(0, -1) && is(0, 1)) || (is(-1, 1) && is(0, 1) && is(-1, 0)) ||
         (is(0, 1) && is(1, 1) && is(1, 0)) || (is(-1, 0) && is(-1, -1) && is(0, -1)) ||
         (is(0, -1) && is(1, -1) && is(1, 0));
}

// Draws give indexes from 0, while the chips are still on the scale from 1 at this stage, hence
// the + 1. After the last redraw the colour stays, even if it completes a match.
void MapBoardData::NewRandomChipFirstGeneration(int x, int y, bool avoidMatches) {
  chips[x][y] = GetRandomChip() + 1;
  if (!avoidMatches) return;
  for (int redraws = 0; redraws < kMaxFirstGenerationRedraws && MatchesAround(x, y, chips[x][y]); ++redraws)
    chips[x][y] = GetRandomChip() + 1;
}

// Runs in three passes over the whole board and is meant for chips still in level-text values. A
// second run would take colour index 0 for "random" and shift the other colours down again.
void MapBoardData::FirstChipGeneration() {
  auto everyCell = [](auto fn) {
    for (int x = 0; x < MapData::MaxWidth; ++x)
      for (int y = 0; y < MapData::MaxHeight; ++y) fn(x, y);
  };
  // Settles the cells that are not drawn: no chip without a slot or under a block that holds none,
  // and a random chip in a chip-holding block marked as empty. It finishes before the first draw,
  // so the match check meets the fixed colours.
  everyCell([&](int x, int y) {
    const IBlockType b = blocks[x][y];
    if (!slots[x][y]) chips[x][y] = -1;
    else if (b != IBlockType::None && !MapData::IsBlockTypeIncludingChip(b)) chips[x][y] = -1;
    else if (b != IBlockType::None && chips[x][y] == -1) chips[x][y] = 0;
    // Comes after the rules above, so it overrides a -1 set there. A block 3 above NumberChocolate
    // gives chip 3, which the last pass turns into index 2.
    if (slots[x][y] && MapData::IsNumberChocolate(b) && inOrder[x][y] == 1)
      chips[x][y] = static_cast<int>(b) - static_cast<int>(IBlockType::NumberChocolate);
  });
  everyCell([&](int x, int y) {
    if (chips[x][y] == 0) NewRandomChipFirstGeneration(x, y, true);
  });
  // Shifts the colours to indexes from 0, so 1 becomes 0 and 6 becomes 5. It has to wait for the
  // last draw, because the match check compares values on the scale from 1.
  everyCell([&](int x, int y) {
    const int v = chips[x][y];
    if (v >= 1 && v != 9 && v != 10) chips[x][y] = v - 1;
  });
}

// Adds one colour that the board's list lacks and, if weighted generators are passed, one that
// none of them uses. The two are chosen separately and may differ.
void MapBoardData::AddChipTypeInRandomList(SpecialGeneratorTable* weightedGenerators) {
  std::vector<int> missing;
  for (int c = 0; c < MapData::MaxBlockColor; ++c)
    if (std::find(dropRandomChipColor.begin(), dropRandomChipColor.end(), c) == dropRandomChipColor.end())
      missing.push_back(c);
  if (!missing.empty()) {
    const int c = missing[engine::Random::range(0, static_cast<int>(missing.size()))];
    // On the default list of 100 entries, 20 more give the new colour a share of 20 in 120, one
    // sixth.
    dropRandomChipColor.insert(dropRandomChipColor.end(), 20, c);
  }
  if (!weightedGenerators || weightedGenerators->empty()) return;
  // Entries of weighted generators count colours from 1, unlike the draw list, so the array has
  // one place more and place 0 stays unused.
  std::array<bool, MapData::MaxBlockColor + 1> used{};
  for (const auto& [pos, gen] : *weightedGenerators)
    for (const auto& entry : gen.dropBlocks)
      if (entry.prob > 0 && entry.chipColor >= 1 && entry.chipColor <= MapData::MaxBlockColor) used[entry.chipColor] = true;
  std::vector<int> unused;
  for (int c = 1; c <= MapData::MaxBlockColor; ++c)
    if (!used[c]) unused.push_back(c);
  if (unused.empty()) return;
  // Drawn once, before the loop, so all the weighted generators get the same extra colour.
  const int c = unused[engine::Random::range(0, static_cast<int>(unused.size()))];
  for (auto& [pos, gen] : *weightedGenerators) {
    // The slot of the plain colour c ("N{c}"), which no weighted entry uses.
    auto& entry = gen.dropBlocks[c - 1];
    gen.totalProb += 30;
    entry.chipType = ChipType::SimpleChip;
    entry.chipColor = c;
    entry.prob = 30;
  }
}

}  // namespace game
