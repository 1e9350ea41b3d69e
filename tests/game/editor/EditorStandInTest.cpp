/*
 * Checks that drop codes keep fixed palette indices, with -1 for an unknown or empty code, and
 * that a test play gives the map back: chips and slots changed between InitTestGamePlay and
 * EndTestGamePlay must return to their earlier values.
 */
#include <gtest/gtest.h>

#include "game/editor/MapToolGeneratorSpecialMenu.h"
#include "game/editor/MapToolManager.h"
#include "game/gamedata/MapData.h"
#include "support/EngineFixture.h"

using namespace game;

TEST(EditorPaletteTest, SpecialDropCodesKeepTheirPalettePositions) {
  struct Case {
    const char* code;
    int index;
  };
  for (auto c : {Case{"N1", 0}, Case{"N6", 5}, Case{"N1H", 6}, Case{"N6B", 23}, Case{"N0W", 24}, Case{"N0R", 26},
                 Case{"N7", -1}, Case{"", -1}})
    EXPECT_EQ(MapToolGeneratorSpecialMenu::GetGeneratorSpecialBlockIndex(c.code), c.index) << c.code;
}

class EditorTestPlayTest : public testing_support::EngineFixture {};

TEST_F(EditorTestPlayTest, TestPlayLeavesTheLevelAsItWas) {
  MapData::main = std::make_shared<MapData>();
  MapData::main->listBoardData.resize(2);
  // The checks read through this reference after EndTestGamePlay, so the restore has to leave the
  // element where it is.
  auto& board = MapData::main->listBoardData[1];
  board.chips[2][3] = 4;
  auto* tool = vantorra::bz::maptool::MapToolManager::Instance();
  tool->InitTestGamePlay();
  board.chips[2][3] = -1;
  board.slots[0][0] = false;
  tool->EndTestGamePlay();
  EXPECT_EQ(board.chips[2][3], 4);
  EXPECT_TRUE(board.slots[0][0]);
  MapData::main.reset();
}
