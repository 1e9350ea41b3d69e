/*
 * Compares two boards piece by piece and gathers one readable line for each difference found.
 * Compare first builds a mask of the cells that have a slot on both boards and passes it with each
 * cell layer to a shared collector. Rails, generators and groups are not grids and go through
 * helpers of their own, which add to the same collector. The lines come out in the order of the
 * checks, and an empty result means that no check found a difference.
 */
#include "game/gamedata/MapBoardDataDiff.h"

#include "game/gamedata/MapBoardData.h"
#include "game/gamedata/MapData.h"

namespace game {

namespace {

std::string Text(int v) { return std::to_string(v); }
// Without this overload a bool would be promoted to int and print as 1 or 0.
std::string Text(bool v) { return v ? "true" : "false"; }
// Scoped enums do not convert to int by themselves. The result is the number of the enumerator,
// not its name.
template <class E>
  requires std::is_enum_v<E>
std::string Text(E v) {
  return std::to_string(static_cast<int>(v));
}

// Collects the lines of one comparison. Grid and Value format a mismatch, and both go through Add,
// so the order of calls is the order of the report.
class Differences {
 public:
  // Visits the cells row by row and skips those whose mask entry is false. A chip of 2 against 5
  // in column 3 of the top row gives "chips at cell (3, 0): 2 vs 5".
  template <class T>
  void Grid(const char* name, const BoardGrid<T>& a, const BoardGrid<T>& b, const BoardGrid<bool>& slots) {
    for (int y = 0; y < MapData::MaxHeight; ++y)
      for (int x = 0; x < MapData::MaxWidth; ++x)
        if (slots[x][y] && a[x][y] != b[x][y])
          Add(std::string(name) + " at cell (" + Text(x) + ", " + Text(y) + "): " + Text(a[x][y]) + " vs " + Text(b[x][y]));
  }
  template <class T>
  void Value(const std::string& name, const T& a, const T& b) {
    if (a != b) Add(name + ": " + Text(a) + " vs " + Text(b));
  }
  void Add(std::string line) { lines.push_back(std::move(line)); }
  std::vector<std::string> lines;
};

std::string Position(BoardPosition p) { return "(" + Text(p.x) + ", " + Text(p.y) + ")"; }

// Each kind of generator is checked in two steps: first the sequence of cells, then the lists of
// the cells that both boards have.
void CompareGenerators(Differences& d, const MapBoardData& a, const MapBoardData& b) {
  std::vector<BoardPosition> pa, pb;
  for (const auto& [pos, gen] : a.dicGeneratorDropBlock) pa.push_back(pos);
  for (const auto& [pos, gen] : b.dicGeneratorDropBlock) pb.push_back(pos);
  // Comparing the key vectors catches missing cells and a changed order alike. The same two cells
  // added in reverse order are reported here even if their lists are equal.
  if (pa != pb) d.Add("drop generators differ in cells or order");
  for (const auto& [pos, gen] : a.dicGeneratorDropBlock) {
    const MapDataGeneratorDrop* other = b.dicGeneratorDropBlock.TryGet(pos);
    // A cell that is missing from b gives a null pointer and no line here, as the comparison of
    // the key vectors has already reported it.
    if (other && other->dropBlocks != gen.dropBlocks) d.Add("drop list of " + Position(pos) + " differs");
  }
  // The vectors are reused for the second table, so the cells of the first one have to go.
  pa.clear(), pb.clear();
  for (const auto& [pos, gen] : a.dicGeneratorSpecialDropBlock) pa.push_back(pos);
  for (const auto& [pos, gen] : b.dicGeneratorSpecialDropBlock) pb.push_back(pos);
  if (pa != pb) d.Add("weighted generators differ in cells or order");
  for (const auto& [pos, gen] : a.dicGeneratorSpecialDropBlock) {
    const MapDataGeneratorSpecialDrop* other = b.dicGeneratorSpecialDropBlock.TryGet(pos);
    if (!other) continue;
    // The index runs over the list of the first board and is used on both, which requires the
    // other list to be at least as long.
    for (size_t i = 0; i < gen.dropBlocks.size(); ++i) {
      const auto& ea = gen.dropBlocks[i];
      const auto& eb = other->dropBlocks[i];
      // A slot of weight 0 is never drawn; its kind does not matter.
      const bool same = ea.prob == eb.prob && (ea.prob <= 0 || (ea.chipType == eb.chipType && ea.chipColor == eb.chipColor));
      if (!same) d.Add("weighted list of " + Position(pos) + " differs in slot " + Text(static_cast<int>(i)));
    }
  }
}

// Rails are looked up by starting cell, so their order does not matter. The check runs in both
// directions, because a single pass would miss rails that exist only in the other board.
void CompareRails(Differences& d, const MapBoardData& a, const MapBoardData& b) {
  auto check = [&](const MapBoardData& x, const MapBoardData& y, const char* side) {
    for (const auto& [from, to] : x.dicRailNextPosition) {
      const BoardPosition* other = y.dicRailNextPosition.TryGet(from);
      // A changed target counts as missing on both sides: (1, 1) to (1, 2) against (1, 1) to (2,
      // 1) gives two lines, one for each board.
      if (!other || !(*other == to))
        d.Add(std::string("rail from ") + Position(from) + " to " + Position(to) + " only in " + side);
    }
  };
  check(a, b, "the first");
  check(b, a, "the second");
}

// Groups are matched by their place in the list, so a different order counts as a difference. At
// most one line is added for each kind of group.
void CompareGroups(Differences& d, const MapBoardData& a, const MapBoardData& b) {
  bool same = a.listMovingSlot.size() == b.listMovingSlot.size();
  // The sizes were compared before, and a mismatch there keeps the loop from starting, so the
  // index fits both lists. The first unequal pair ends it.
  for (size_t i = 0; same && i < a.listMovingSlot.size(); ++i) same = a.listMovingSlot[i].SameLayout(b.listMovingSlot[i]);
  if (!same) d.Add("moving groups differ");
  same = a.listRotationSlot.size() == b.listRotationSlot.size();
  for (size_t i = 0; same && i < a.listRotationSlot.size(); ++i) same = a.listRotationSlot[i].SameLayout(b.listRotationSlot[i]);
  if (!same) d.Add("rotating groups differ");
}

}  // namespace

std::vector<std::string> MapBoardDataDiff::Compare(const MapBoardData& a, const MapBoardData& b) {
  Differences d;
  const BoardGrid<bool> all = MakeBoardGrid(true);
  // The slot layer needs the mask that lets each cell through; with the mask of shared slots, a
  // slot present on one side only would never show.
  d.Grid("slots", a.slots, b.slots, all);
  // Compare cell layers only where both boards have a slot.
  BoardGrid<bool> both{};
  // A cell with a slot on just one board stays false, so it yields its one line for the slot and
  // none for its contents.
  for (int x = 0; x < MapData::MaxWidth; ++x)
    for (int y = 0; y < MapData::MaxHeight; ++y) both[x][y] = a.slots[x][y] && b.slots[x][y];
  d.Grid("chips", a.chips, b.chips, both);
  d.Grid("powerUps", a.powerUps, b.powerUps, both);
  d.Grid("blocks", a.blocks, b.blocks, both);
  d.Grid("inOrder", a.inOrder, b.inOrder, both);
  d.Grid("param1", a.param1, b.param1, both);
  d.Grid("param2", a.param2, b.param2, both);
  d.Grid("dropDirection", a.dropDirection, b.dropDirection, both);
  d.Grid("dropLock", a.dropLock, b.dropLock, both);
  d.Grid("rockCandyTile", a.rockCandyTile, b.rockCandyTile, both);
  d.Grid("jellyTile", a.jellyTile, b.jellyTile, both);
  d.Grid("milkTile", a.milkTile, b.milkTile, both);
  d.Grid("bringDownGenerator", a.bringDownGenerator, b.bringDownGenerator, both);
  d.Grid("bringDownGoal", a.bringDownGoal, b.bringDownGoal, both);
  d.Grid("safeObsSlot", a.safeObsSlot, b.safeObsSlot, both);
  d.Grid("wallsH", a.wallsH, b.wallsH, both);
  d.Grid("wallsV", a.wallsV, b.wallsV, both);
  d.Grid("tunnel", a.tunnel, b.tunnel, both);
  d.Grid("ribbon", a.ribbon, b.ribbon, both);
  d.Grid("knot", a.knot, b.knot, both);
  d.Grid("yarn", a.yarn, b.yarn, both);
  d.Grid("clothButton", a.clothButton, b.clothButton, both);
  d.Grid("rail", a.rail, b.rail, both);
  d.Grid("railImage", a.railImage, b.railImage, both);
  d.Grid("rescueGinerManSize", a.rescueGinerManSize, b.rescueGinerManSize, both);
  // From here on the mask plays no part: tables, weights, gate, tutorial and groups are compared
  // as a whole.
  CompareRails(d, a, b);
  CompareGenerators(d, a, b);
  for (size_t i = 0; i < a.dropBlockProb.size(); ++i)
    d.Value("dropBlockProb[" + Text(static_cast<int>(i)) + "]", a.dropBlockProb[i], b.dropBlockProb[i]);
  d.Value("gateEnterX", a.gateEnterX, b.gateEnterX);
  d.Value("gateEnterY", a.gateEnterY, b.gateEnterY);
  d.Value("gateExitX", a.gateExitX, b.gateExitX);
  d.Value("gateExitY", a.gateExitY, b.gateExitY);
  d.Value("tutorial1X", a.tutorial1X, b.tutorial1X);
  d.Value("tutorial1Y", a.tutorial1Y, b.tutorial1Y);
  d.Value("tutorial2X", a.tutorial2X, b.tutorial2X);
  d.Value("tutorial2Y", a.tutorial2Y, b.tutorial2Y);
  CompareGroups(d, a, b);
  return d.lines;
}

}  // namespace game
