/*
 * Collects problem lines in two passes: first the raw records are compared with each other, then
 * each distinct level is rebuilt as a MapData and its header, goal, collect goals and boards are
 * checked. The first pass reads files_, while the second builds its levels by gid from the level
 * tables, so both speak of the same data only when those records were installed beforehand. A
 * check appends its line to problems_ and goes on, so one level can yield several lines.
 */
#include "tools/levels/LevelLint.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "game/gamedata/LevelText.h"
#include "game/gamedata/LevelTextIssues.h"
#include "game/gamedata/MapData.h"

namespace levels {

using game::BoardPosition;
using game::CollectBlockType;
using game::GoalTarget;
using game::IBlockType;
using game::MapBoardData;
using game::MapData;

namespace {

std::string LevelName(int gid) { return "level " + std::to_string(gid); }
// Takes an index from 0 and prints it from 1, so index 0 reads "board 1", the same number as the
// record's mid.
std::string BoardName(int gid, int boardIndex) { return LevelName(gid) + " board " + std::to_string(boardIndex + 1); }
std::string CellName(int x, int y) { return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Under any other goal, CheckCells reports BDS and BDE cells as lost.
bool KeepsBringDownCells(GoalTarget goal) { return goal == GoalTarget::BringDown || goal == GoalTarget::CollectCracker; }

bool IsColourless(int power) { return power == 3 || power == 10 || power == 11 || power == 12 || power == 13; }

// An empty cell, a ribbon and the types that include a chip leave the chip's colour in place; any
// other blocker takes its place in the saved cell.
bool ReplacesChip(IBlockType b) {
  return b != IBlockType::None && b != IBlockType::Ribbon && !MapData::IsBlockTypeIncludingChip(b);
}

// Both ends count. The callers pass plain numbers such as 9 to 11, so renumbering IBlockType means
// changing those ranges too.
bool InRange(IBlockType b, int lo, int hi) { return static_cast<int>(b) >= lo && static_cast<int>(b) <= hi; }

// True when some cell of some board satisfies the test.
bool AnyCell(const MapData& level, const std::function<bool(const MapBoardData&, int, int)>& test) {
  // Cells without a slot are skipped before the test runs, so jelly or a blocker lying outside the
  // playable shape does not satisfy a goal. The search ends at the first hit.
  for (const auto& board : level.listBoardData)
    for (int x = 0; x < MapData::MaxWidth; ++x)
      for (int y = 0; y < MapData::MaxHeight; ++y)
        if (board.slots[x][y] && test(board, x, y)) return true;
  return false;
}

// A colour is available if it has a drop weight on some board, is listed by a G generator, or lies
// on a slot from the start. One board is enough for the whole level.
bool ColourAvailable(const MapData& level, int colour) {
  for (const auto& board : level.listBoardData) {
    // Colours count from 1 and the weights from 0, so colour 3 reads dropBlockProb[2]; a colour
    // below 1 must not be passed in.
    if (board.dropBlockProb[colour - 1] > 0) return true;
    for (const auto& [pos, gen] : board.dicGeneratorDropBlock)
      for (const auto& e : gen.dropBlocks)
        if (e.chipColor == colour) return true;
  }
  return AnyCell(level, [&](const MapBoardData& b, int x, int y) { return b.chips[x][y] == colour; });
}

}  // namespace

std::vector<std::string> LevelLint::Run() {
  // Clearing first lets Run be called again without repeating the lines of the previous call.
  problems_.clear();
  CheckRecords();
  if (files_.headers.empty()) Problem("no level headers in the given files");
  std::set<int> seen;
  // A level is looked up by gid, so a second header with the same gid would only repeat the same
  // checks; CheckRecords reports the duplicate itself.
  for (const auto& header : files_.headers)
    if (seen.insert(header.gid).second) CheckLevel(header);
  return problems_;
}

void LevelLint::CheckRecords() {
  std::map<int, int> headerCount;
  // Testing for exactly 2 gives one line per gid, even when three or more headers share it.
  for (const auto& h : files_.headers)
    if (++headerCount[h.gid] == 2) Problem(LevelName(h.gid) + ": more than one header, the first one is used");
  std::set<std::pair<int, int>> boards;
  for (const auto& b : files_.boards) {
    // Takes the first header with this gid, the same one the duplicate message says is used.
    auto h = std::find_if(files_.headers.begin(), files_.headers.end(), [&](const auto& r) { return r.gid == b.gid; });
    // BoardName adds the 1 back, so mid 2 is passed as index 1 and printed as "board 2".
    const std::string name = BoardName(b.gid, b.mid - 1);
    // The missing header must be ruled out first, because the next branch reads map_count through
    // h.
    if (h == files_.headers.end()) Problem(name + ": no header for this level, the board is never read");
    else if (b.mid <= 0 || b.mid > h->map_count)
      Problem(name + ": mid " + std::to_string(b.mid) + " is outside 1.." + std::to_string(h->map_count) + " (map_count)");
    // Insertion fails for each repeat, so three records with the same gid and mid give two lines,
    // unlike the headers above.
    if (!boards.insert({b.gid, b.mid}).second) Problem(name + ": more than one record, the last one is used");
    if (game::LevelText::IsNothing(b.board_data)) Problem(name + ": board_data is empty, the level gets a default board");
  }
}

void LevelLint::CheckLevel(const game::PacketGameLevelData& header) {
  game::LevelTextIssues issues;
  // Building the level fills issues with what its reader finds wrong in the text, so the messages
  // are read after this.
  const MapData level(header.gid, &issues);
  // Board issues come as "board N: ..."; they read as "level L board N: ...".
  for (const auto& m : issues.messages())
    Problem(LevelName(header.gid) + (game::LevelText::StartsWith(m, "board ") ? " " : ": ") + m);
  CheckHeader(header, level);
  CheckGoal(level);
  CheckCollectGoals(level);
  for (int i = 0; i < level.SubMapCount(); ++i) CheckBoard(level, i);
}

void LevelLint::CheckHeader(const game::PacketGameLevelData& header, const MapData& level) {
  const std::string name = LevelName(header.gid);
  // Max stands one past the last goal, so a game_mode equal to it is already out of range.
  if (header.game_mode < 0 || header.game_mode >= static_cast<int>(GoalTarget::Max))
    Problem(name + ": game_mode " + std::to_string(header.game_mode) + " is not a goal");
  if (header.move_count <= 0) Problem(name + ": move_count " + std::to_string(header.move_count) + " leaves no move");
  // The points must rise strictly from above zero: 0/100/200 and 100/100/200 are both reported.
  if (!(0 < header.star_point_1 && header.star_point_1 < header.star_point_2 && header.star_point_2 < header.star_point_3))
    Problem(name + ": star points " + std::to_string(header.star_point_1) + "/" + std::to_string(header.star_point_2) + "/" +
            std::to_string(header.star_point_3) + " do not rise");
  // The count is compared with the boards only when map_count is positive, so a bad map_count
  // gives one line, not two.
  if (header.map_count <= 0) Problem(name + ": map_count " + std::to_string(header.map_count) + " gives no board");
  else if (level.SubMapCount() != header.map_count)
    Problem(name + ": " + std::to_string(level.SubMapCount()) + " board records for map_count " +
            std::to_string(header.map_count));
  // Entries with an empty type are unused and skipped. A goal with a count of 0 or less is
  // reported and does not count as a goal, so a level holding nothing else also gets the "never be
  // won" line below.
  bool anyGoal = false;
  for (const auto& goal : level.collectBlocks) {
    if (goal.blockType.empty()) continue;
    if (goal.count <= 0) Problem(name + ": collect goal " + goal.blockType + " asks for " + std::to_string(goal.count));
    else anyGoal = true;
  }
  // A milk road is won by its road alone.
  if (!anyGoal && level.target != GoalTarget::Brisella) Problem(name + ": no collect goal, the level can never be won");
}

void LevelLint::CheckGoal(const MapData& level) {
  const std::string name = LevelName(level.gid);
  switch (level.target) {
    case GoalTarget::BringDown: CheckBringDown(level, "N0D"); break;
    case GoalTarget::CollectCracker: CheckBringDown(level, "N0O"); break;
    case GoalTarget::Jelly:
      if (!AnyCell(level, [](const MapBoardData& b, int x, int y) { return b.jellyTile[x][y]; }))
        Problem(name + ": Jelly goal without any jelly cell");
      break;
    case GoalTarget::Digging:
      // The first board is the visible window and the later ones scroll into it, so a single board
      // leaves nothing to dig.
      if (level.SubMapCount() < 2) Problem(name + ": Digging goal needs a strip board after the first");
      if (level.diggingScrollDirection < 1 || level.diggingScrollDirection > 4)
        Problem(name + ": digging Direction " + std::to_string(level.diggingScrollDirection) + " is not 1..4");
      break;
    case GoalTarget::Brisella:
      for (int i = 0; i < level.SubMapCount(); ++i) {
        const auto& b = level.listBoardData[i];
        // A negative x is read as "not set". Every board of the level needs both ends of the road,
        // not just one board.
        if (b.gateEnterX < 0 || b.gateExitX < 0) Problem(BoardName(level.gid, i) + ": road goal without entrance and gate");
      }
      break;
    default: break;
  }
}

// Serves both bring-down goals, which differ here in the collect code alone. Starts and exits are
// summed over all boards, so a start on one board and an exit on another pass.
void LevelLint::CheckBringDown(const MapData& level, const char* goalCode) {
  const std::string name = LevelName(level.gid);
  bool goal = false;
  // The matching collect goal must ask for at least one piece; a code with count 0 does not count.
  for (const auto& g : level.collectBlocks) goal |= g.blockType == goalCode && g.count > 0;
  if (!goal) Problem(name + ": bring-down goal without a " + goalCode + " collect goal");
  int starts = 0, exits = 0;
  for (int i = 0; i < level.SubMapCount(); ++i) {
    const auto& b = level.listBoardData[i];
    for (int x = 0; x < MapData::MaxWidth; ++x)
      for (int y = 0; y < MapData::MaxHeight; ++y) {
        if (!b.slots[x][y]) continue;
        const BoardPosition p(x, y);
        if (b.bringDownGenerator[x][y]) {
          ++starts;
          // Either kind of generator will do, G or GS, since a BDS cell has to be able to produce
          // a piece.
          if (!b.dicGeneratorDropBlock.ContainsKey(p) && !b.dicGeneratorSpecialDropBlock.ContainsKey(p))
            Problem(BoardName(level.gid, i) + ": " + CellName(x, y) + ": BDS cell is not a generator");
        }
        exits += b.bringDownGoal[x][y];
      }
  }
  if (starts == 0) Problem(name + ": bring-down goal without a BDS cell");
  if (exits == 0) Problem(name + ": bring-down goal without a BDE exit");
}

void LevelLint::CheckCollectGoals(const MapData& level) {
  const std::string name = LevelName(level.gid);
  // Reports the goal when no slot on any board passes the test. It checks that the thing exists,
  // not that there is enough of it for the goal's count.
  auto need = [&](const std::string& code, const char* what, const std::function<bool(const MapBoardData&, int, int)>& test) {
    if (!AnyCell(level, test)) Problem(name + ": collect goal " + code + " but no " + what + " on the board");
  };
  for (const auto& goal : level.collectBlocks) {
    // CheckHeader has already reported counts of 0 or less, so they are not matched against the
    // boards again.
    if (goal.blockType.empty() || goal.count <= 0) continue;
    const std::string& code = goal.blockType;
    switch (goal.GetCollectBlockType()) {
      case CollectBlockType::NormalRed:
      case CollectBlockType::NormalOrange:
      case CollectBlockType::NormalYellow:
      case CollectBlockType::NormalGreen:
      case CollectBlockType::NormalBlue:
      case CollectBlockType::NormalPurple: {
        // Relies on the six colour types being numbered in a row from 0 in colour order: the type
        // with value 2 becomes colour 3.
        const int colour = static_cast<int>(goal.GetCollectBlockType()) + 1;
        if (!ColourAvailable(level, colour)) Problem(name + ": collect goal " + code + " but colour " + std::to_string(colour) + " never appears");
        break;
      }
      case CollectBlockType::Jelly: need(code, "jelly", [](auto& b, int x, int y) { return b.jellyTile[x][y]; }); break;
      case CollectBlockType::ChocolateJail:
        need(code, "chocolate jail", [](auto& b, int x, int y) { return b.blocks[x][y] == IBlockType::ChocolateJail; });
        break;
      case CollectBlockType::Crunky: need(code, "crunky", [](auto& b, int x, int y) { return InRange(b.blocks[x][y], 9, 11); }); break;
      case CollectBlockType::RockCandy: need(code, "rock candy", [](auto& b, int x, int y) { return b.rockCandyTile[x][y] > 0; }); break;
      case CollectBlockType::PastryBag:
        need(code, "pastry bag", [](auto& b, int x, int y) { return b.blocks[x][y] == IBlockType::PastryBag; });
        break;
      case CollectBlockType::NumberChocolate:
        need(code, "number chocolate", [](auto& b, int x, int y) { return MapData::IsNumberChocolate(b.blocks[x][y]); });
        break;
      case CollectBlockType::CarbonatedDrink:
        need(code, "carbonated drink", [](auto& b, int x, int y) { return InRange(b.blocks[x][y], 51, 68); });
        break;
      case CollectBlockType::RescueFriend:
        need(code, "friend", [](auto& b, int x, int y) { return b.blocks[x][y] == IBlockType::RescueFriend; });
        break;
      case CollectBlockType::RescueGingerMan:
        // Any size other than Null counts, whichever it is.
        need(code, "rescue figure", [](auto& b, int x, int y) { return b.rescueGinerManSize[x][y] != game::RescueGingerManSize::Null; });
        break;
      case CollectBlockType::PocketCandy:
        need(code, "pocket", [](auto& b, int x, int y) { return b.blocks[x][y] == IBlockType::Pocket; });
        break;
      case CollectBlockType::BringDown:
        // Just the level's goal is compared here; the start and exit cells are counted by
        // CheckBringDown.
        if (level.target != GoalTarget::BringDown) Problem(name + ": collect goal N0D on a level whose goal is not BringDown");
        break;
      case CollectBlockType::OreoCracker:
        if (level.target != GoalTarget::CollectCracker) Problem(name + ": collect goal N0O on a level whose goal is not CollectCracker");
        break;
      // The remaining collect types pass without a check against the board.
      default: break;
    }
  }
}

void LevelLint::CheckBoard(const MapData& level, int boardIndex) {
  const MapBoardData& board = level.listBoardData[boardIndex];
  const std::string where = BoardName(level.gid, boardIndex);
  int generators = 0;
  // Adds 1 for a generator on a slot and 0 for one without, so a board whose generators all lie
  // off its slots counts as having none. A cell with both G and GS counts twice, which does no
  // harm as the sum is only compared with 0.
  for (const auto& [pos, gen] : board.dicGeneratorDropBlock) generators += board.GetSlot(pos.x, pos.y);
  for (const auto& [pos, gen] : board.dicGeneratorSpecialDropBlock) {
    generators += board.GetSlot(pos.x, pos.y);
    // An empty list also fails this test, so a GS cell with no entries is reported like one whose
    // weights are all 0.
    const bool weighted = std::any_of(gen.dropBlocks.begin(), gen.dropBlocks.end(), [](const auto& e) { return e.prob > 0; });
    if (!weighted) Problem(where + ": " + CellName(pos.x, pos.y) + ": weighted generator (GS) without any weighted entry");
  }
  // The boards after a digging level's first are its dig map: they scroll into the first board's window.
  const bool digMap = level.target == GoalTarget::Digging && boardIndex > 0;
  if (generators == 0 && !digMap) Problem(where + ": no generator (G or GS): nothing refills the board");
  if (board.GetChipCount() < 3)
    Problem(where + ": drop_block_prob gives " + std::to_string(board.GetChipCount()) + " colours; at least three are needed");
  CheckCells(where, board, level);
  CheckGroups(where, board);
}

void LevelLint::CheckCells(const std::string& where, const MapBoardData& board, const MapData& level) {
  // Rows form the outer loop, so the problems of a board come out row by row, from y 0 upwards.
  for (int y = 0; y < MapData::MaxHeight; ++y) {
    for (int x = 0; x < MapData::MaxWidth; ++x) {
      if (!board.slots[x][y]) continue;
      const std::string cell = where + ": " + CellName(x, y);
      const IBlockType b = board.blocks[x][y];
      if (board.chips[x][y] > 0 && ReplacesChip(b))
        Problem(cell + ": chip colour " + std::to_string(board.chips[x][y]) + " under blocker " + MapData::GetBlockJsonFormat(b) +
                " is lost when saved");
      if (board.chips[x][y] > 0 && IsColourless(board.powerUps[x][y]))
        Problem(cell + ": colour " + std::to_string(board.chips[x][y]) + " on a piece without colour is lost when saved");
      if (MapData::IsNumberChocolate(b) && board.inOrder[x][y] < 1) Problem(cell + ": number chocolate without an order of 1 or more");
      if (board.bringDownGenerator[x][y] && board.bringDownGoal[x][y]) Problem(cell + ": both BDS and BDE");
      if ((board.bringDownGenerator[x][y] || board.bringDownGoal[x][y]) && !KeepsBringDownCells(level.target))
        Problem(cell + ": BDS/BDE on a level whose goal is not BringDown or CollectCracker; they are lost when saved");
    }
  }
  // Generators are walked separately because the loop above skips cells without a slot, which are
  // the very ones to report here.
  for (const auto& [pos, gen] : board.dicGeneratorDropBlock) {
    if (!board.GetSlot(pos.x, pos.y)) Problem(where + ": " + CellName(pos.x, pos.y) + ": generator on a cell without a slot");
    if (board.dicGeneratorSpecialDropBlock.ContainsKey(pos))
      Problem(where + ": " + CellName(pos.x, pos.y) + ": both G and GS; only GS is kept when saved");
  }
  // The value -1 marks a tutorial cell that is not set. One set cell is enough to require a proper
  // pair.
  const bool tutorial = board.tutorial1X != -1 || board.tutorial2X != -1;
  if (tutorial) {
    const bool cells = board.GetSlot(board.tutorial1X, board.tutorial1Y) && board.GetSlot(board.tutorial2X, board.tutorial2Y);
    // Steps along x and y are added: (3, 4) and (4, 4) give 1 and pass, the diagonal (3, 4) and
    // (4, 5) gives 2, and the same cell twice gives 0.
    const int distance = std::abs(board.tutorial1X - board.tutorial2X) + std::abs(board.tutorial1Y - board.tutorial2Y);
    if (!cells || distance != 1) Problem(where + ": tutorial swap cells are not two neighbouring slots");
  }
}

void LevelLint::CheckGroups(const std::string& where, const MapBoardData& board) {
  // Takes the bottom left cell of a rectangle. The sum left + w may equal MaxWidth, because the
  // last column covered is left + w - 1; the same holds for the height.
  auto inside = [](int left, int bottom, int w, int h) {
    return left >= 0 && bottom >= 0 && left + w <= MapData::MaxWidth && bottom + h <= MapData::MaxHeight;
  };
  for (const auto& m : board.listMovingSlot) {
    // A group's y is its top row, so the bottom is y - height + 1: y 5 with height 3 covers rows 3
    // to 5. Both the start and the target must fit.
    if (!inside(m.startX, m.startY - m.height + 1, m.width, m.height) || !inside(m.targetX, m.targetY - m.height + 1, m.width, m.height))
      Problem(where + ": moving group " + m.GetJsonFormat() + " leaves the board");
  }
  for (const auto& r : board.listRotationSlot) {
    const int h = r.size / 2;
    const int left = r.centerX - h;
    // A grid group turns about a corner between cells, so its top is one row lower. Size 3 at (4,
    // 4) without grid covers 3 to 5 both ways; size 2 at (4, 4) with grid has left 3 and top 4,
    // covering 3 to 4.
    const int top = r.centerY + h - (r.isGrid ? 1 : 0);
    if (r.size < 2 || !inside(left, top - r.size + 1, r.size, r.size)) Problem(where + ": rotating group " + r.GetJsonFormat() + " leaves the board");
  }
}

}  // namespace levels
