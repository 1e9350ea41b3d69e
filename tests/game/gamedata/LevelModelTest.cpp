// The level model: header texts, the level tables and building a level by id.
#include <gtest/gtest.h>

#include "game/gamedata/LevelText.h"
#include "game/gamedata/LevelTextIssues.h"
#include "LevelTestSupport.h"
#include "support/LogCapture.h"

using namespace game;
using level_test::BoardRecord;
using level_test::BoardText;
using level_test::Header;
using level_test::LevelTables;
using testing_support::LogCapture;

using LevelModelTest = LevelTables;

// An accepted number is a whole decimal integer with optional blanks around it and at most one
// sign. Everything else fails as a whole, so "12a" gives 0 and not 12, and a value beyond the int
// range fails instead of being clamped.
TEST(LevelTextTest, NumbersAreLenient) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {{"12", true, 12}, {" 7 ", true, 7},  {"-3", true, -3},       {"+4", true, 4},
                        {"", false, 0},   {"x", false, 0},   {"12a", false, 0},      {"1.5", false, 0},
                        {"-", false, 0},  {"+-3", false, 0}, {"99999999999", false, 0}, {"2147483647", true, 2147483647}};
  for (const auto& c : cases) {
    // No case expects -1, so a parse that fails without writing to v is caught: a failure has to
    // store 0, not leave the caller's value alone.
    int v = -1;
    EXPECT_EQ(LevelText::TryParseInt(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(LevelText::ParseInt(c.text), c.value) << c.text;
  }
  // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text still gives one empty
  // piece. Callers that number their slots by piece depend on this.
  EXPECT_EQ(LevelText::Split("a,,b", ',').size(), 3u);
  EXPECT_EQ(LevelText::Split("", ',').size(), 1u);
  // A start past the end of the text gives an empty text, where std::string::substr would throw
  // for position 5 in "abc".
  EXPECT_EQ(LevelText::From("abc", 5), "");
}

TEST(LevelTextTest, HeaderJsonIsLenient) {
  // Each field here has a different mismatch. A number written as text is read (25), an unreadable
  // text or a null becomes 0, 2.0 becomes 2, and a number where text is expected gives an empty
  // text. The absent ab_test takes its default "a".
  const auto h = PacketGameLevelData::FromJson(nlohmann::json{
      {"gid", 7}, {"move_count", "25"}, {"star_point_1", "lots"}, {"star_point_2", 2.0}, {"collect_data", 5}, {"res_level", nullptr}});
  EXPECT_EQ(h.gid, 7);
  EXPECT_EQ(h.move_count, 25);
  EXPECT_EQ(h.star_point_1, 0);
  EXPECT_EQ(h.star_point_2, 2);
  EXPECT_EQ(h.collect_data, "");
  EXPECT_EQ(h.res_level, 0);
  EXPECT_EQ(h.ab_test, "a");
  // The comparison is made after the lenient read, so the bad inputs are already replaced by their
  // defaults. ToJson has to write each compared field in a form that FromJson reads back
  // unchanged.
  EXPECT_EQ(PacketGameLevelData::FromJson(h.ToJson()), h);
}

TEST(LevelTextTest, TableTextsAreArraysOrWrappedObjects) {
  std::vector<PacketGameLevelData> headers;
  std::string error;
  // ParseTable appends to the vector it is given: the three calls add 2, 1 and 1 headers, which
  // makes the 4 checked below and puts gid 3 at index 2.
  ASSERT_TRUE(PacketGameLevelData::ParseTable(R"([{"gid":1},{"gid":2}])", headers, error));
  ASSERT_TRUE(PacketGameLevelData::ParseTable(R"({"game":[{"gid":3}]})", headers, error));
  ASSERT_TRUE(PacketGameLevelData::ParseTable("{\n  \"game\": [{\"gid\": 4}]\n}", headers, error));
  ASSERT_EQ(headers.size(), 4u);
  EXPECT_EQ(headers[2].gid, 3);

  std::vector<PacketGameMapData> boards;
  ASSERT_TRUE(PacketGameMapData::ParseTable(R"({"map":[{"gid":3,"mid":1,"board_data":"R"}]})", boards, error));
  EXPECT_EQ(boards.at(0).board_data, "R");

  // The refused texts are an empty text, broken JSON, an object wrapped under the key of the other
  // table, an array whose entries are not objects, a wrapped value that is not an array, and a
  // bare string.
  for (const char* bad : {"", "[", R"({"map":[]})", R"([1,2])", R"({"game":{}})", R"("text")"}) {
    std::vector<PacketGameLevelData> none;
    // The error text is shared by all rounds, so without clearing it a message from the previous
    // text would satisfy the check below.
    error.clear();
    EXPECT_FALSE(PacketGameLevelData::ParseTable(bad, none, error)) << bad;
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(none.empty());
  }
}

TEST_F(LevelModelTest, CollectData) {
  MapData m;
  // An empty piece still uses up its slot, so O2 lands in slot 2 and slot 1 stays free. The fifth
  // entry, N4:1, finds no slot and is missing from the text written back.
  m.ReadCollectData("N1:20,,O2:5,J:3,N4:1");
  EXPECT_EQ(m.collectBlocks[0], (MapDataCollectBlock{"N1", 20}));
  EXPECT_EQ(m.collectBlocks[1], (MapDataCollectBlock{}));
  EXPECT_EQ(m.collectBlocks[2], (MapDataCollectBlock{"O2", 5}));
  EXPECT_EQ(m.collectBlocks[3], (MapDataCollectBlock{"J", 3}));
  // The writer skips free slots, so positions are not kept: reading this text again would put O2
  // into slot 1.
  EXPECT_EQ(m.GetCollectJsonFormat(), "N1:20,O2:5,J:3");

  MapData odd;
  LevelTextIssues issues;
  LogCapture log;
  // Three of the four entries are faulty, each in its own way, and each adds one message to
  // issues. An unreadable count keeps its code with 0, while an entry without a count leaves the
  // slot free.
  odd.ReadCollectData("N2:x,O4,ZZ:3,N0D:2", &issues);
  EXPECT_EQ(odd.collectBlocks[0], (MapDataCollectBlock{"N2", 0}));
  EXPECT_EQ(odd.collectBlocks[1], (MapDataCollectBlock{}));
  // An unknown goal code would count into no counter: the slot stays free, with a log line.
  EXPECT_EQ(odd.collectBlocks[2], (MapDataCollectBlock{}));
  EXPECT_EQ(odd.collectBlocks[3], (MapDataCollectBlock{"N0D", 2}));
  EXPECT_TRUE(log.Contains("ZZ:3"));
  EXPECT_EQ(issues.messages().size(), 3u);
  // Slot 0 still holds N2, but with a count of 0 it is not written; only the entry with a real
  // count comes back.
  EXPECT_EQ(odd.GetCollectJsonFormat(), "N0D:2");
}

TEST_F(LevelModelTest, MapModeByGoal) {
  struct Case {
    GoalTarget goal;
    const char* text;
    int reducing, keepShow;
    std::array<int, 3> prob;
    int direction;
  };
  // ReducingMoveCount is read in the Score row too, but KeepShow and Prob are ignored there and
  // stay at 3 and 33/33/34. Prob fills only the positions it gives: 10/20 leaves the third value
  // at 34, and a fourth number is dropped. A key without a value, or with an unreadable one, gives
  // 0 and not the default, as KeepShow and Direction:x show.
  const Case cases[] = {
      {GoalTarget::BringDown, "ReducingMoveCount:5,KeepShow:2,Prob:50/50/0", 5, 2, {50, 50, 0}, 1},
      {GoalTarget::Score, "ReducingMoveCount:5,KeepShow:2,Prob:50/50/0", 5, 3, {33, 33, 34}, 1},
      {GoalTarget::CollectCracker, "Prob:10/20", 0, 3, {10, 20, 34}, 1},
      {GoalTarget::BringDown, "KeepShow,Prob:1/2/3/4", 0, 0, {1, 2, 3}, 1},
      {GoalTarget::Digging, "Direction:3", 0, 3, {33, 33, 34}, 3},
      {GoalTarget::Digging, "Direction:x", 0, 3, {33, 33, 34}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MapData m;
    m.target = c.goal;
    m.ReadMapMode(c.text);
    EXPECT_EQ(m.reducingMoveCount, c.reducing);
    EXPECT_EQ(m.keepShowBringDownObjectCount, c.keepShow);
    EXPECT_EQ(m.dropBringDownProb, c.prob);
    EXPECT_EQ(m.diggingScrollDirection, c.direction);
  }
  MapData vs;
  vs.target = GoalTarget::RescueVS;
  // bossThrowObsProbs holds six values, so the seventh is ignored instead of being written past
  // the array.
  vs.ReadMapMode("ThrowProb:1/2/3/4/5/6/7");
  EXPECT_EQ(vs.bossThrowObsProbs, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

// The goal decides which fields reach the text. One MapData is reused throughout, so values left
// over from an earlier goal have to stay out of the later texts.
TEST_F(LevelModelTest, MapModeWriter) {
  MapData m;
  m.target = GoalTarget::Digging;
  m.diggingScrollDirection = 2;
  EXPECT_EQ(m.GetParamJsonFormat(), "Direction:2");
  m.target = GoalTarget::BringDown;
  m.reducingMoveCount = 4;
  m.keepShowBringDownObjectCount = 2;
  m.dropBringDownProb = {50, 25, 25};
  EXPECT_EQ(m.GetParamJsonFormat(), "ReducingMoveCount:4,KeepShow:2,Prob:50/25/25");
  m.target = GoalTarget::RescueVS;
  // A reducing count of 0 is left out altogether. The KeepShow and Prob values set for BringDown
  // are still in m, yet they do not appear for RescueVS.
  m.reducingMoveCount = 0;
  m.bossThrowObsProbs = {1, 0, 0, 0, 0, 9};
  EXPECT_EQ(m.GetParamJsonFormat(), "ThrowProb:1/0/0/0/0/9");
  m.target = GoalTarget::Score;
  EXPECT_EQ(m.GetParamJsonFormat(), "");
}

TEST_F(LevelModelTest, EpisodesAndLevelCount) {
  // An episode spans 45 levels: 45 is the last of episode 1, 46 opens episode 2 and 91 opens
  // episode 3. Level 0 counts as episode 1.
  for (auto [level, episode] : {std::pair{0, 1}, {1, 1}, {45, 1}, {46, 2}, {90, 2}, {91, 3}})
    EXPECT_EQ(MapData::GetEpsidoeNoByLevel(level), episode) << level;
  std::vector<PacketGameLevelData> headers;
  for (int id = 1; id <= 120; ++id) headers.push_back(Header(id, GoalTarget::Score, "N1:5"));
  // This id counts as a level but must not raise the highest episode. At 45 levels each it would
  // give episode 223, while the ids up to 120 give 3.
  headers.push_back(Header(10001, GoalTarget::Score, "N1:5"));
  headers.push_back(Header(5, GoalTarget::Jelly, "J:5"));  // a second header of 5: the first wins
  MapData::ReceiveServerGameData(headers);
  EXPECT_EQ(MapData::MaxEpisode, 3);
  // The 120 numbered levels and 10001 make 121; the second header of 5 adds nothing.
  EXPECT_EQ(MapData::LevelCount(), 121);
  EXPECT_EQ(MapData::GetGoalTarget(5), GoalTarget::Score);
  // The highest episode is worked out afresh for each received table, so it falls from 3 to 1 when
  // only a high id is left.
  MapData::ReceiveServerGameData({Header(10002, GoalTarget::Score, "N1:5")});
  EXPECT_EQ(MapData::MaxEpisode, 1);
}

TEST_F(LevelModelTest, BuildsALevelFromTheTables) {
  PacketGameLevelData h = Header(7, GoalTarget::BringDown, "N0D:3,N2:10", 2);
  h.move_count = 24;
  h.star_point_1 = 1500;
  h.res_level = 3;
  h.res_star = 9;
  h.map_mode = "KeepShow:2,Prob:40/30/30";
  // The boards are handed over in reverse, so the chip checks below show that mid decides their
  // order, not their arrival.
  PacketGameMapData second = BoardRecord(BoardText({{{1, 1}, "N4"}}), 7, 2);
  PacketGameMapData first = BoardRecord(BoardText({{{0, 0}, "N3"}}), 7, 1);
  Install({h}, {second, first});

  const MapData m(7);
  EXPECT_FALSE(m.isNewLevel);
  EXPECT_EQ(m.gid, 7);
  EXPECT_EQ(m.target, GoalTarget::BringDown);
  EXPECT_EQ(m.moveCount, 24);
  EXPECT_EQ(m.orgMoveCount, 24);
  // Only the first star point was changed above; 200 and 300 are the defaults of Header.
  EXPECT_EQ(m.scorePoint, (std::array<int, 3>{1500, 200, 300}));
  EXPECT_EQ(m.bonusOpenConditionLevel, 3);
  EXPECT_EQ(m.bonusOpenConditionStarCount, 9);
  EXPECT_EQ(m.receivedServerMapCount, 2);
  EXPECT_EQ(m.keepShowBringDownObjectCount, 2);
  EXPECT_EQ(m.dropBringDownProb, (std::array<int, 3>{40, 30, 30}));
  // The bring-down count comes from the N0D entry alone; the 10 of N2 is not added.
  EXPECT_EQ(m.GetBringDownCount(), 3);
  ASSERT_EQ(m.SubMapCount(), 2);
  EXPECT_EQ(m.listBoardData[0].chips[0][0], 3);
  EXPECT_EQ(m.listBoardData[1].chips[1][1], 4);
  // A res_level of 3 makes the level hard; in HeaderQueries a level with res_level 2 is not.
  EXPECT_TRUE(MapData::IsHardLevel(7));

  // The header written back carries everything it was read from, res_level included.
  const PacketGameLevelData back(m);
  EXPECT_EQ(back.res_level, 3);
  EXPECT_EQ(back.res_star, 9);
  EXPECT_EQ(back.collect_data, "N0D:3,N2:10");
  EXPECT_EQ(back.map_mode, "KeepShow:2,Prob:40/30/30");
  EXPECT_EQ(back.map_count, 2);
  // The goal is stored as its number, with BringDown as 1, so reordering GoalTarget would change
  // the meaning of stored levels.
  EXPECT_EQ(back.game_mode, 1);
}

TEST_F(LevelModelTest, UnknownIdsEmptyTablesAndMissingBoards) {
  // With no tables at all, any id gives a new level that already has one board to work on.
  const MapData empty(3);
  EXPECT_TRUE(empty.isNewLevel);
  EXPECT_EQ(empty.SubMapCount(), 1);

  Install({Header(4, GoalTarget::Jelly, "J:4", 1)}, {});
  const MapData unknown(99);
  EXPECT_FALSE(unknown.isNewLevel);
  EXPECT_EQ(unknown.gid, 1);
  EXPECT_EQ(unknown.target, GoalTarget::Score);
  EXPECT_EQ(unknown.moveCount, 30);
  EXPECT_EQ(unknown.scorePoint, (std::array<int, 3>{1000, 3000, 5000}));

  // This level is not const, because asking for its current board can change it.
  MapData noBoards(4);
  EXPECT_EQ(noBoards.target, GoalTarget::Jelly);
  EXPECT_EQ(noBoards.SubMapCount(), 0);
  // Asking for the current board of a level without boards adds a new one, so the count is 0
  // before this call and 1 after it.
  EXPECT_TRUE(noBoards.CurrentMapBoardData().isNewMap);
  EXPECT_EQ(noBoards.SubMapCount(), 1);
}

TEST_F(LevelModelTest, EditorIsToldWhenBoardRecordsAreLost) {
  Install({Header(4, GoalTarget::Score, "N1:4", 1)}, {});
  int lost = 0;
  MapDataHooks::isEditorScene = [] { return true; };
  // The hook refers to a local variable, so it must not outlive the test; the fixture's TearDown
  // clears it.
  MapDataHooks::editorBoardDataLost = [&] { ++lost; };
  const MapData m(4);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(m.SubMapCount(), 0);
}

TEST_F(LevelModelTest, BoardRecordsAreStoredByBoardNumber) {
  // With a map_count of 2, only board numbers 1 and 2 are stored. Numbers 0 and 3 are dropped, and
  // the record of level 9 makes no entry because that level has no header.
  Install({Header(1, GoalTarget::Score, "N1:1", 2)},
          {BoardRecord("N1", 1, 0), BoardRecord("N2", 1, 2), BoardRecord("N3", 1, 3), BoardRecord("N4", 9, 1)});
  ASSERT_EQ(MapData::dicArrayServerMapData.size(), 1u);
  const auto& boards = MapData::dicArrayServerMapData.at(1);
  ASSERT_EQ(boards.size(), 2u);
  // Board number n sits at index n - 1. The missing board 1 stays an empty slot, so board 2 keeps
  // index 1 and does not move up.
  EXPECT_FALSE(boards[0].has_value());
  EXPECT_EQ(boards[1]->board_data, "N2");
  const MapData m(1);
  ASSERT_EQ(m.SubMapCount(), 1);  // board 1 is missing; only board 2 is read
  EXPECT_EQ(m.listBoardData[0].chips[0][0], 2);

  // An update obeys the same limit: board 1 fills the empty slot, and board 3 is again refused, so
  // the list stays at 2.
  MapData::UpdateServerMapData(1, {BoardRecord("N5", 1, 1), BoardRecord("N6", 1, 2), BoardRecord("N6", 1, 3)});
  EXPECT_EQ(MapData::dicArrayServerMapData.at(1).size(), 2u);
  EXPECT_EQ(MapData::dicArrayServerMapData.at(1)[0]->board_data, "N5");
  MapData::UpdateServerGameData(1, {Header(1, GoalTarget::Jelly, "J:1")});
  EXPECT_EQ(MapData::GetGoalTarget(1), GoalTarget::Jelly);
  // Updating a level that has no header yet adds none, so the count stays at 1.
  MapData::UpdateServerGameData(2, {Header(2, GoalTarget::Jelly, "J:1")});
  EXPECT_EQ(MapData::LevelCount(), 1);
}

TEST_F(LevelModelTest, AWildMapCountKeepsOnlyTheBoardsThatCame) {
  // A typo in map_count must not reserve room for boards that were never sent.
  Install({Header(1, GoalTarget::Score, "N1:1", 2000000000)}, {BoardRecord("N1", 1, 1), BoardRecord("N3", 1, 3)});
  const auto& boards = MapData::dicArrayServerMapData.at(1);
  // The list reaches only to the highest board number that arrived, which is 3, however large
  // map_count is.
  ASSERT_EQ(boards.size(), 3u);
  EXPECT_FALSE(boards[1].has_value());
  const MapData m(1);
  // Empty slots are skipped when the level is built, so board 3 becomes the second board, at index
  // 1.
  ASSERT_EQ(m.SubMapCount(), 2);
  EXPECT_EQ(m.listBoardData[1].chips[0][0], 3);
}

TEST_F(LevelModelTest, BoardRecordsFirstAskForTheHeaders) {
  int asked = 0;
  // Records can be filed only under a level with a header. The hook supplies the headers in the
  // middle of the call, and the same records are then stored without being sent again.
  MapDataHooks::loadLevelHeaders = [&] {
    ++asked;
    MapData::ReceiveServerGameData({Header(2, GoalTarget::Score, "N1:1")});
  };
  MapData::ReceiveServerMapData({BoardRecord("N1", 2, 1)});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(MapData::dicArrayServerMapData.count(2), 1u);
}

TEST_F(LevelModelTest, GoalOutOfRangeReadsAsScore) {
  // The capture starts before the tables are installed, so it sees the message whether it is
  // logged on receipt or while the level is built.
  LogCapture log;
  Install({Header(3, static_cast<GoalTarget>(42), "N1:1")}, {BoardRecord("", 3, 1)});
  EXPECT_EQ(MapData(3).target, GoalTarget::Score);
  EXPECT_TRUE(log.Contains("game_mode 42"));
}

TEST_F(LevelModelTest, HeaderQueries) {
  // A make-special level needs the goal Score and a code such as N0H among its entries, not
  // necessarily the first. The same code under Jelly does not count, nor does N0V, and an id
  // without a header answers false.
  PacketGameLevelData make = Header(1, GoalTarget::Score, "N1:5,N0H:2");
  PacketGameLevelData jelly = Header(2, GoalTarget::Jelly, "N0H:2");
  PacketGameLevelData plain = Header(3, GoalTarget::Score, "N1:5,N0V:2");
  plain.res_level = 2;
  MapData::ReceiveServerGameData({make, jelly, plain});
  EXPECT_TRUE(MapData::IsCollectMakeSpecial(1));
  EXPECT_FALSE(MapData::IsCollectMakeSpecial(2));
  EXPECT_FALSE(MapData::IsCollectMakeSpecial(3));
  EXPECT_FALSE(MapData::IsCollectMakeSpecial(9));
  EXPECT_FALSE(MapData::IsHardLevel(3));
  EXPECT_EQ(MapData::GetGoalTarget(9), GoalTarget::Score);
}

TEST_F(LevelModelTest, SubBoardsAndTheirIndex) {
  MapData m;
  m.AddNewSubMap();
  m.AddNewSubMap();
  EXPECT_EQ(m.SubMapCount(), 3);
  EXPECT_TRUE(m.listBoardData[2].isNewMap);
  // This chip marks the board, so the checks below can tell which one is left after each removal.
  m.listBoardData[1].chips[0][0] = 5;

  m.currentBoardDataIndex = 1;
  EXPECT_EQ(m.CurrentMapBoardData().chips[0][0], 5);
  m.currentBoardDataIndex = 7;
  // The addresses are compared, because an index past the end has to give board 0 itself and not a
  // copy or a newly added board.
  EXPECT_EQ(&m.CurrentMapBoardData(), &m.listBoardData[0]);
  {
    // Messages that are logged only once may already have been used up; resetting them makes the
    // count of two below independent of what ran before.
    engine::Log::resetOnce();
    LogCapture log;
    m.currentBoardDataIndex = -2;
    EXPECT_EQ(&m.CurrentMapBoardData(), &m.listBoardData[0]);
    m.RemoveSubMap(-1);  // refused
    EXPECT_EQ(m.SubMapCount(), 3);
    EXPECT_EQ(log.lines.size(), 2u);
  }
  m.currentBoardDataIndex = 2;
  // There is no board 5, so nothing is removed, but the call still puts the current index back
  // from 2 to 0.
  m.RemoveSubMap(5);
  EXPECT_EQ(m.SubMapCount(), 3);
  EXPECT_EQ(m.currentBoardDataIndex, 0);
  // Removing the first board moves the others down by one, which brings the marked board to index
  // 0.
  m.RemoveSubMap(0);
  EXPECT_EQ(m.SubMapCount(), 2);
  EXPECT_EQ(m.listBoardData[0].chips[0][0], 5);
  m.currentBoardDataIndex = 0;
  // Only the current board is kept, so the index has to point at the wanted board before this
  // call.
  m.SetCurrentOneMap();
  ASSERT_EQ(m.SubMapCount(), 1);
  EXPECT_EQ(m.listBoardData[0].chips[0][0], 5);
  // The last board cannot be removed; a level keeps at least one.
  m.RemoveSubMap(0);
  EXPECT_EQ(m.SubMapCount(), 1);

  m.MapToolReset();
  EXPECT_EQ(m.collectBlocks[0], (MapDataCollectBlock{"O2.1", 555}));
  EXPECT_EQ(m.CurrentMapBoardData().dicGeneratorDropBlock.Count(), 9u);
  EXPECT_TRUE(m.CurrentMapBoardData().dicGeneratorDropBlock.ContainsKey(BoardPosition(8, 8)));
}

TEST_F(LevelModelTest, CopyIntoAnotherLevelKeepsTheStoredTables) {
  Install({Header(1, GoalTarget::Jelly, "J:9", 2), Header(2, GoalTarget::Score, "N1:1", 1)},
          {BoardRecord("N1", 1, 1), BoardRecord("N2", 1, 2), BoardRecord("N3", 2, 1)});
  // Both values are copies, not references, so the checks at the end compare the tables with their
  // state before the paste.
  const auto storedHeader = MapData::dicServerGameData.at(2);
  const auto storedBoards = MapData::dicArrayServerMapData.at(2);
  // The hook plays the part of the editor and makes level 2 the current level, built from the
  // stored tables. Without it, main would stay empty after the fixture's reset.
  MapDataHooks::editorChangeLevel = [] { MapData::main = std::make_shared<MapData>(2); };

  MapData::CopyAndPasteGameData(2, 1);
  ASSERT_TRUE(MapData::main);
  EXPECT_EQ(MapData::main->target, GoalTarget::Jelly);
  ASSERT_EQ(MapData::main->SubMapCount(), 2);
  EXPECT_EQ(MapData::main->listBoardData[0].chips[0][0], 1);
  // The pasted level has two boards, but the received count remains that of level 2, which is 1.
  // The second board is therefore marked as new, while the first is not.
  EXPECT_EQ(MapData::main->receivedServerMapCount, 1);
  EXPECT_FALSE(MapData::main->listBoardData[0].isNewMap);
  EXPECT_TRUE(MapData::main->listBoardData[1].isNewMap);
  EXPECT_EQ(MapData::dicServerGameData.at(2), storedHeader);
  EXPECT_EQ(MapData::dicArrayServerMapData.at(2), storedBoards);
}

TEST_F(LevelModelTest, AddNewServerData) {
  MapData m;
  m.target = GoalTarget::Jelly;
  m.collectBlocks[0] = {"J", 4};
  m.listBoardData[0].chips[2][2] = 6;
  // The level is stored under the id passed in, and the header takes that id as its gid. Building
  // level 12 below needs no other table.
  MapData::AddNewServerData(12, m);
  EXPECT_EQ(MapData::dicServerGameData.at(12).collect_data, "J:4");
  EXPECT_EQ(MapData::dicServerGameData.at(12).gid, 12);
  const MapData back(12);
  EXPECT_EQ(back.listBoardData.at(0).chips[2][2], 6);
}

TEST_F(LevelModelTest, DiggingStrip) {
  MapData m;
  m.target = GoalTarget::Digging;
  m.diggingScrollDirection = 1;
  m.AddNewSubMap();
  m.AddNewSubMap();
  m.listBoardData[1].chips[3][0] = 4;
  m.listBoardData[2].chips[3][0] = 5;
  m.listBoardData[2].slots[0][0] = false;
  // The current level gets a copy of m, so from here on changes go through dig and m stays as it
  // was.
  MapData::main = std::make_shared<MapData>(m);
  MapData& dig = *MapData::main;
  dig.InitForDiggingMode();
  // The strip is made of boards 1 and 2 only; board 0 is not part of it. For direction 1 they are
  // stacked, which gives 9 wide and 2 * 9 = 18 high.
  EXPECT_EQ(dig.widthDig, 9);
  EXPECT_EQ(dig.heightDig, 18);
  // Direction 1: board 1 lies above board 2.
  EXPECT_EQ(dig.chipsDig[3][9], 4);
  // Board 2 keeps its rows and board 1 is moved up by 9, so its chip at (3, 0) is found at (3, 9)
  // in the strip.
  EXPECT_EQ(dig.chipsDig[3][0], 5);
  // A cell whose slot is switched off on its board becomes a blank block in the strip.
  EXPECT_EQ(dig.blocksDig[0][0], IBlockType::DiggingBlank);
  EXPECT_EQ(dig.listBoardData[0].GetChipDig(3, 9), 4);
  // Row 18 is one past the last row, 17, and reads as 0 instead of reaching outside the strip.
  EXPECT_EQ(dig.listBoardData[0].GetChipDig(3, 18), 0);
  EXPECT_EQ(dig.GetDiggingDirectionXYDelta(), (int2{0, 1}));
  EXPECT_TRUE(dig.DigCheckLastLine(4, 0));
  dig.currentLineDataIndex = 2;
  EXPECT_EQ(dig.TransformXYConsiderCurrentLineDataIndex(5, 1), (int2{5, 16}));
  // A strip cell is turned back into a cell of its own board: 16 - 9 = 7, which is row 7 of the
  // upper board.
  EXPECT_EQ(dig.TransformXYToBoardDataXY(5, 16), (int2{5, 7}));

  dig.diggingScrollDirection = 4;
  // The strip's size and contents are built here, so a changed direction takes effect only after
  // this call.
  dig.InitForDiggingMode();
  EXPECT_EQ(dig.widthDig, 18);
  EXPECT_EQ(dig.heightDig, 9);
  EXPECT_EQ(dig.chipsDig[3][0], 4);
  // For direction 4 the boards lie side by side with board 1 first, so column 3 of board 2 becomes
  // 3 + 9 = 12.
  EXPECT_EQ(dig.chipsDig[12][0], 5);
  EXPECT_EQ(dig.TransformXYToBoardDataXY(12, 3), (int2{3, 3}));
  // The last line depends on the direction: row 0 for direction 1, but column 8 for direction 4.
  EXPECT_TRUE(dig.DigCheckLastLine(8, 4));
}
