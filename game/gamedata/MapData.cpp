/*
 * Keeps two static tables, level headers and board records, both keyed by level id, and builds a
 * MapData from them. Headers have to arrive first: board records are checked against their
 * header's map_count, and a record without a header is dropped. The constructor starts from
 * Reset's defaults, applies the header, reads the boards and reads map_mode last, because the goal
 * decides which parameters count. Reading is lenient: bad pieces are skipped or replaced by a
 * default and reported to an optional LevelTextIssues. The header writers near the end produce the
 * same text form that the readers take apart.
 */
#include "game/gamedata/MapData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/gamedata/LevelText.h"
#include "game/gamedata/LevelTextIssues.h"
#include "game/gamedata/MapDataHooks.h"

namespace game {

int MapData::MaxEpisode = 1;
std::shared_ptr<MapData> MapData::main;
std::map<int, PacketGameLevelData> MapData::dicServerGameData;
std::map<int, std::vector<std::optional<PacketGameMapData>>> MapData::dicArrayServerMapData;

namespace {

// A null collector means the caller doesn't want the messages, so they are dropped.
void Note(LevelTextIssues* issues, std::string message) {
  if (issues) issues->add(std::move(message));
}

// Out-of-range input is read harmlessly, with a log line.
void Warn(LevelTextIssues* issues, const std::string& message) {
  // Logged even without a collector, unlike Note, so a replaced value leaves a trace in normal
  // play too.
  engine::Log::warning("level text: " + message);
  Note(issues, message);
}

int ParseNumber(std::string_view text, const std::string& where, LevelTextIssues* issues) {
  int v = 0;
  if (!LevelText::TryParseInt(text, v)) Note(issues, where + ": '" + std::string(text) + "' is not a number, read as 0");
  return v;
}

// The range is checked before the cast, with NotAssign included and Max excluded. Every other
// number becomes Score, so callers always hold a real goal.
GoalTarget GoalOf(int gameMode) {
  return gameMode >= static_cast<int>(GoalTarget::NotAssign) && gameMode < static_cast<int>(GoalTarget::Max)
             ? static_cast<GoalTarget>(gameMode)
             : GoalTarget::Score;
}

}  // namespace

MapData::MapData() { Reset(); }

// Delegating to MapData() first means each early return below leaves a usable default level with
// one blank board.
MapData::MapData(int newGid, LevelTextIssues* issues) : MapData() {
  // With no headers at all the level counts as new, and so does its blank board. An unknown id in
  // a filled table takes the next return instead: the defaults stay, gid included, and isNewLevel
  // remains false.
  if (dicServerGameData.empty()) {
    isNewLevel = true;
    CurrentMapBoardData().isNewMap = true;
    return;
  }
  auto it = dicServerGameData.find(newGid);
  if (it == dicServerGameData.end()) return;
  const PacketGameLevelData header = it->second;
  ApplyHeader(header, issues);
  // Removes the blank board that Reset added; otherwise it would stay in front of the boards read
  // from the records.
  listBoardData.clear();
  currentBoardDataIndex = 0;
  currentLineDataIndex = 0;
  // In the editor, a header without a board entry is reported through the hook and the level stays
  // without boards. map_mode is not read in that case. Outside the editor, ReadBoards simply finds
  // nothing and loading goes on.
  if (MapDataHooks::InEditor() && !dicArrayServerMapData.count(newGid)) {
    if (MapDataHooks::editorBoardDataLost) MapDataHooks::editorBoardDataLost();
    return;
  }
  ReadBoards(newGid, issues);
  // Must follow ApplyHeader, because ReadMapMode accepts or ignores parameters according to
  // target.
  ReadMapMode(header.map_mode, issues);
  isNewLevel = false;
}

void MapData::ApplyHeader(const PacketGameLevelData& header, LevelTextIssues* issues) {
  receivedServerMapCount = header.map_count;
  gid = header.gid;
  target = GoalOf(header.game_mode);
  // GoalOf hands an accepted number back unchanged, so a difference here can only mean that it
  // fell back to Score.
  if (static_cast<int>(target) != header.game_mode)
    Warn(issues, "game_mode " + std::to_string(header.game_mode) + " is not a goal, read as Score");
  moveCount = orgMoveCount = header.move_count;
  scorePoint = {header.star_point_1, header.star_point_2, header.star_point_3};
  bonusOpenConditionLevel = header.res_level;
  bonusOpenConditionStarCount = header.res_star;
  ReadCollectData(header.collect_data, issues);
}

void MapData::ReadBoards(int levelId, LevelTextIssues* issues) {
  auto boards = dicArrayServerMapData.find(levelId);
  if (boards == dicArrayServerMapData.end()) return;
  for (size_t i = 0; i < boards->second.size(); ++i) {
    const auto& record = boards->second[i];
    // A hole adds no board, so later boards move up. With records for boards 1 and 3,
    // listBoardData has them at indexes 0 and 1, while the messages still say 1 and 3.
    if (!record) {
      Note(issues, "board " + std::to_string(i + 1) + " has no record");
      continue;
    }
    // Each board gets its own collector so that its messages can be prefixed with the board number
    // before they join the level's list.
    LevelTextIssues boardIssues;
    listBoardData.emplace_back(*record, issues ? &boardIssues : nullptr);
    for (const auto& m : boardIssues.messages()) Note(issues, "board " + std::to_string(i + 1) + ": " + m);
  }
}

// Restores the goal, moves, stars, collect goals and boards. Fields not set here, such as gid and
// diggingScrollDirection, keep their values. Afterwards there is exactly one board and both
// indexes are 0.
void MapData::Reset() {
  target = GoalTarget::Score;
  moveCount = orgMoveCount = 30;
  scorePoint = {1000, 3000, 5000};
  dropBringDownProb = {33, 33, 34};
  reducingMoveCount = 0;
  for (auto& goal : collectBlocks) goal = MapDataCollectBlock{};
  listBoardData.clear();
  currentBoardDataIndex = 0;
  currentLineDataIndex = 0;
  listBoardData.emplace_back();
}

// Always yields a board. An index past the end quietly means the first board, a negative one is
// also logged, and an empty list gets a new board. The reference points into listBoardData, so
// adding or removing boards can invalidate it.
MapBoardData& MapData::CurrentMapBoardData() {
  if (currentBoardDataIndex >= 0 && currentBoardDataIndex < SubMapCount()) return listBoardData[currentBoardDataIndex];
  if (currentBoardDataIndex < 0)
    engine::Log::once("negative board index", engine::LogLevel::Warning,
                      "level " + std::to_string(gid) + ": board index " + std::to_string(currentBoardDataIndex) +
                          " refused, using the first board");
  if (listBoardData.empty()) {
    listBoardData.emplace_back();
    listBoardData.back().isNewMap = true;
  }
  return listBoardData.front();
}

void MapData::SetCurrentOneMap() {
  // Has to be a copy: a reference would point into the list that the next line clears.
  MapBoardData keep = CurrentMapBoardData();
  listBoardData.clear();
  listBoardData.push_back(std::move(keep));
  currentBoardDataIndex = 0;
}

void MapData::AddNewSubMap() {
  // The new board goes to the end and currentBoardDataIndex stays, so the board being edited
  // doesn't change.
  listBoardData.emplace_back();
  listBoardData.back().isNewMap = true;
}

void MapData::RemoveSubMap(int index) {
  if (index < 0) {
    engine::Log::warning("level " + std::to_string(gid) + ": removing board " + std::to_string(index) + " refused");
    return;
  }
  // The last remaining board is never removed, and an index past the end removes nothing. Both
  // cases still set the two indexes back to 0 below, while a negative index changes nothing.
  if (SubMapCount() > 1 && index < SubMapCount()) listBoardData.erase(listBoardData.begin() + index);
  currentBoardDataIndex = 0;
  currentLineDataIndex = 0;
}

void MapData::MapToolReset() {
  Reset();
  // Has to come after Reset, which empties all goal slots.
  collectBlocks[0].blockType = "O2.1";
  collectBlocks[0].count = 555;
  MapBoardData& board = CurrentMapBoardData();
  // Gives every column, x from 0 to 8, a generator entry at y = 8.
  for (int x = 0; x < MaxWidth; ++x) board.AddGeneratorDropList(BoardPosition(x, MaxHeight - 1));
}

// --- level tables ---

bool MapData::CheckBoardNumbers(const std::vector<PacketGameLevelData>& headers,
                                const std::vector<PacketGameMapData>& boards, std::string& error) {
  for (const auto& b : boards)
    if (!b.CheckBoardNumber(error)) return false;
  for (const auto& h : headers)
    if (!h.CheckBoardCount(error)) return false;
  return true;
}

void MapData::ReceiveServerGameData(const std::vector<PacketGameLevelData>& records) {
  dicServerGameData.clear();
  MaxEpisode = 1;
  int last = 0;
  for (const auto& r : records) {
    // emplace keeps the first record when an id occurs twice; the later one is ignored.
    dicServerGameData.emplace(r.gid, r);
    // Ids from kSpecialLevelId up are stored but don't count here, since one of them would push
    // MaxEpisode far beyond the normal levels.
    if (r.gid < kSpecialLevelId) last = std::max(last, r.gid);
  }
  MaxEpisode = GetEpsidoeNoByLevel(last);
}

void MapData::ReceiveServerMapData(const std::vector<PacketGameMapData>& records) {
  dicArrayServerMapData.clear();
  // The loop below drops every record whose header is unknown, so an empty header table gets one
  // chance to be filled through the hook.
  if (dicServerGameData.empty() && MapDataHooks::loadLevelHeaders) MapDataHooks::loadLevelHeaders();
  for (const auto& r : records) {
    auto header = dicServerGameData.find(r.gid);
    if (header == dicServerGameData.end()) continue;
    const int count = header->second.map_count;
    // Board numbers start at 1 and must fit both the header's map_count and MaxBoardCount. This
    // keeps the index mid - 1 valid and limits the growth below.
    if (r.mid <= 0 || r.mid > count || r.mid > MaxBoardCount) continue;
    // Grown to the highest board number seen, not to map_count: a wild map_count must not allocate.
    auto& boards = dicArrayServerMapData[r.gid];
    // Slots skipped while growing stay empty. If board 3 arrives first, the list has three entries
    // and the first two hold no record until theirs arrives.
    if (boards.size() < static_cast<size_t>(r.mid)) boards.resize(static_cast<size_t>(r.mid));
    // A second record for the same board replaces the first, unlike duplicate headers.
    boards[r.mid - 1] = r;
  }
}

void MapData::UpdateServerGameData(int gid, const std::vector<PacketGameLevelData>& game) {
  auto it = dicServerGameData.find(gid);
  // Only replaces a known header, with the first record of the reply. An unknown level is not
  // added, and an empty reply keeps the old header.
  if (it != dicServerGameData.end() && !game.empty()) it->second = game.front();
}

void MapData::UpdateServerMapData(int gid, const std::vector<PacketGameMapData>& map) {
  auto header = dicServerGameData.find(gid);
  if (header == dicServerGameData.end()) {
    engine::Log::warning("level " + std::to_string(gid) + ": board records for a level without a header, ignored");
    return;
  }
  // Limited by both map_count and the records received, so a huge map_count allocates nothing
  // extra. A negative one becomes 0 before it is used as a vector size.
  const int count = std::min(std::max(header->second.map_count, 0), static_cast<int>(map.size()));
  std::vector<std::optional<PacketGameMapData>> boards(count);
  for (int i = 0; i < count; ++i) {
    const auto& r = map[i];
    if (r.mid >= 1 && r.mid <= count) boards[r.mid - 1] = r;
  }
  // Replaces the level's whole list; boards from an earlier load are not merged in.
  dicArrayServerMapData[gid] = std::move(boards);
}

void MapData::AddNewServerData(int newGid, const MapData& mapData) {
  if (dicServerGameData.count(newGid)) {
    engine::Log::warning("level " + std::to_string(newGid) + " is already in the level table");
    return;
  }
  // The header takes its values from mapData, so its id has to be set to newGid before it is
  // stored.
  PacketGameLevelData header(mapData);
  header.gid = newGid;
  dicServerGameData.emplace(newGid, header);
  // Just the first board is stored, as board 1. A level without boards stores a default one.
  const MapBoardData board = mapData.listBoardData.empty() ? MapBoardData() : mapData.listBoardData.front();
  dicArrayServerMapData[newGid] = {PacketGameMapData(newGid, 1, mapData.target, board)};
}

// Puts a copy of one level under another id only for the duration of the editor hook, then
// restores both tables. What lasts is what the hook did and the marks set on main.
void MapData::CopyAndPasteGameData(int toGid, int fromGid) {
  const MapData from(fromGid);
  std::optional<PacketGameLevelData> storedHeader;
  std::optional<std::vector<std::optional<PacketGameMapData>>> storedBoards;
  // Both entries are saved before anything is overwritten. An empty optional records that there
  // was no entry, so the end of the method erases it instead of storing a blank one.
  if (auto h = dicServerGameData.find(toGid); h != dicServerGameData.end()) storedHeader = h->second;
  if (auto b = dicArrayServerMapData.find(toGid); b != dicArrayServerMapData.end()) storedBoards = b->second;

  PacketGameLevelData header(from);
  header.gid = toGid;
  dicServerGameData[toGid] = header;
  std::vector<std::optional<PacketGameMapData>> copies;
  if (auto b = dicArrayServerMapData.find(fromGid); b != dicArrayServerMapData.end()) copies = b->second;
  for (auto& c : copies)
    if (c) c->gid = toGid;
  dicArrayServerMapData[toGid] = copies;

  if (MapDataHooks::editorChangeLevel) MapDataHooks::editorChangeLevel();
  if (main) {
    // Set to the count the target level had before the paste. If that was 2 and main now has 5
    // boards, the boards at indexes 2, 3 and 4 are marked new.
    main->receivedServerMapCount = storedHeader ? storedHeader->map_count : 0;
    for (int i = std::max(main->receivedServerMapCount, 0); i < main->SubMapCount(); ++i)
      main->listBoardData[i].isNewMap = true;
  }

  // Must stay after the hook call, which runs while the copy is still in the tables.
  if (storedHeader) dicServerGameData[toGid] = *storedHeader;
  else dicServerGameData.erase(toGid);
  if (storedBoards) dicArrayServerMapData[toGid] = *storedBoards;
  else dicArrayServerMapData.erase(toGid);
}

// --- header queries ---

GoalTarget MapData::GetGoalTarget(int gid) {
  auto it = dicServerGameData.find(gid);
  return it == dicServerGameData.end() ? GoalTarget::Score : GoalOf(it->second.game_mode);
}

// True only for a Score level that has one of four chip codes among its collect goals. The goals
// are parsed by a throwaway MapData, so the rules for bad pieces are the same as when loading.
bool MapData::IsCollectMakeSpecial(int gid) {
  auto it = dicServerGameData.find(gid);
  if (it == dicServerGameData.end() || GoalOf(it->second.game_mode) != GoalTarget::Score) return false;
  MapData probe;
  probe.ReadCollectData(it->second.collect_data);
  for (const auto& goal : probe.collectBlocks)
    if (goal.blockType == "N0B" || goal.blockType == "N0H" || goal.blockType == "N0L" || goal.blockType == "N0W")
      return true;
  return false;
}

bool MapData::IsHardLevel(int gid) {
  auto it = dicServerGameData.find(gid);
  return it != dicServerGameData.end() && (it->second.res_level == 1 || it->second.res_level == 3);
}

// Levels 1 to 45 give 1 and level 46 gives 45 / 45 + 1 = 2. Level 0, used when no normal level was
// received, also gives 1, because -1 / 45 truncates to 0.
int MapData::GetEpsidoeNoByLevel(int level) { return (level - 1) / LEVEL_NORMAL_COUNT_PER_EPISODE + 1; }

int MapData::GetRescueGingerManCount() const {
  // The first matching slot wins; counts of repeated goals are not added up.
  for (const auto& goal : collectBlocks)
    if (goal.blockType == "RB") return goal.count;
  return 0;
}

int MapData::GetBringDownCount() const {
  for (const auto& goal : collectBlocks)
    if (goal.blockType == "N0D") return goal.count;
  return 0;
}

// --- header texts ---

void MapData::ReadCollectData(const std::string& text, LevelTextIssues* issues) {
  // Slots are only written, never cleared, so goals set earlier survive unless Reset runs first.
  if (LevelText::IsNothing(text)) return;
  const auto pieces = LevelText::Split(text, ',');
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i >= static_cast<size_t>(MaxCollect)) {
      if (!pieces[i].empty()) Note(issues, "collect_data: goal '" + pieces[i] + "' beyond the fourth is ignored");
      continue;
    }
    const auto pair = LevelText::Split(pieces[i], ':');
    if (pair.size() != 2) {
      if (!pieces[i].empty()) Note(issues, "collect_data: '" + pieces[i] + "' is not code:count");
      continue;
    }
    const std::string where = "collect_data '" + pieces[i] + "'";
    if (MapDataCollectBlock::GetCollectBlockTypeFromString(pair[0]) == CollectBlockType::Null) {
      // A goal without a kind would count into no counter; the slot stays free.
      Warn(issues, where + ": unknown goal code, goal left free");
      continue;
    }
    // The slot is the piece's position in the text, so a skipped piece leaves its slot untouched
    // and later goals don't move up.
    collectBlocks[i].blockType = pair[0];
    collectBlocks[i].count = ParseNumber(pair[1], where, issues);
  }
}

void MapData::ReadMapMode(const std::string& text, LevelTextIssues* issues) {
  if (LevelText::IsNothing(text)) return;
  const bool bringDown = target == GoalTarget::BringDown || target == GoalTarget::CollectCracker;
  for (const auto& item : LevelText::Split(text, ',')) {
    const std::string where = "map_mode '" + item + "'";
    if (LevelText::StartsWith(item, "ReducingMoveCount")) {
      // 18 is the length of "ReducingMoveCount" plus its separator, so "ReducingMoveCount:2"
      // passes on "2". The offsets 9, 5 and 10 below follow the same rule, and renaming a
      // parameter means changing its offset.
      reducingMoveCount = ParseNumber(LevelText::From(item, 18), where, issues);
    } else if (bringDown && LevelText::StartsWith(item, "KeepShow")) {
      keepShowBringDownObjectCount = ParseNumber(LevelText::From(item, 9), where, issues);
    } else if (bringDown && LevelText::StartsWith(item, "Prob")) {
      const auto w = LevelText::Split(LevelText::From(item, 5), '/');
      // Surplus weights are ignored, and with fewer than three the remaining entries keep their
      // earlier values.
      for (size_t i = 0; i < std::min<size_t>(w.size(), MaxKindOfBringDown); ++i)
        dropBringDownProb[i] = ParseNumber(w[i], where, issues);
    } else if (target == GoalTarget::RescueVS && LevelText::StartsWith(item, "ThrowProb")) {
      const auto w = LevelText::Split(LevelText::From(item, 10), '/');
      for (size_t i = 0; i < std::min<size_t>(w.size(), kBossThrowCount); ++i)
        bossThrowObsProbs[i] = ParseNumber(w[i], where, issues);
    } else if (target == GoalTarget::Digging && LevelText::StartsWith(item, "Direction")) {
      diggingScrollDirection = ParseNumber(LevelText::From(item, 10), where, issues);
    } else if (!item.empty()) {
      // Also reached by a known parameter on the wrong goal, such as KeepShow on a Score level.
      Note(issues, where + ": not a parameter of this goal, ignored");
    }
  }
}

std::string MapData::GetCollectJsonFormat() const {
  // Free slots and counts of 0 or less are left out, so goals in slots 0 and 2 come back in slots
  // 0 and 1 when the text is read again.
  std::vector<std::string> goals;
  for (const auto& goal : collectBlocks)
    if (!goal.blockType.empty() && goal.count > 0) goals.push_back(goal.GetJsonFormat());
  return LevelText::Join(goals, ",");
}

std::string MapData::GetParamJsonFormat() const {
  std::string out;
  // The comma is written even if no goal parameter follows. ReadMapMode passes over an empty item
  // without a note, so the text still reads back.
  if (reducingMoveCount > 0) out += "ReducingMoveCount:" + std::to_string(reducingMoveCount) + ",";
  auto joined = [](const auto& weights) {
    std::vector<std::string> w;
    for (int v : weights) w.push_back(std::to_string(v));
    return LevelText::Join(w, "/");
  };
  // Writes just what ReadMapMode accepts for the same goal. A BringDown level with default values
  // gives "KeepShow:3,Prob:33/33/34".
  switch (target) {
    case GoalTarget::BringDown:
    case GoalTarget::CollectCracker:
      out += "KeepShow:" + std::to_string(keepShowBringDownObjectCount) + ",Prob:" + joined(dropBringDownProb);
      break;
    case GoalTarget::RescueVS: out += "ThrowProb:" + joined(bossThrowObsProbs); break;
    case GoalTarget::Digging: out += "Direction:" + std::to_string(diggingScrollDirection); break;
    default: break;
  }
  return out;
}

}  // namespace game
