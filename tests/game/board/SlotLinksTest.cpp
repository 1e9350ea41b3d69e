// Slot neighbours: the drop-direction queries, walls and tunnels cutting links, the drop chain's
// shadow walk and the gravity pause.
#include "game/board/BoardTestSupport.h"
#include "game/foundation/Utils.h"

namespace {

using board_test::BoardTest;
using game::DropDirection;
using game::Side;

// The tests here check which slot counts as a neighbour, first by drop direction and then as
// holes, walls and tunnels remove links. nearSlot gives a slot's link on one side and is null
// where the link is cut, while the board's GetNearSlot and GetSlot look slots up on the grid. The
// drop queries turn those sides to match the slot's drop direction, and the last tests follow that
// direction through a chain of slots and time the gravity pause.
TEST_F(BoardTest, DropDirectionQueriesPickTheNeighbourOfTheTable) {
  struct Case {
    DropDirection dir;
    Side up, down, left, right, downLeft, downRight;
  };
  // Each row is the Down row turned to face the new direction. For Right, chips come from the left
  // and leave to the right, so at (4, 4) drop-down is (5, 4), drop-left is the slot below, (4, 3),
  // and drop-down-left is (5, 3).
  const Case cases[] = {
      {DropDirection::Down, Side::Top, Side::Bottom, Side::Left, Side::Right, Side::BottomLeft, Side::BottomRight},
      {DropDirection::Right, Side::Left, Side::Right, Side::Bottom, Side::Top, Side::BottomRight, Side::TopRight},
      {DropDirection::Left, Side::Right, Side::Left, Side::Top, Side::Bottom, Side::TopLeft, Side::BottomLeft},
      {DropDirection::Up, Side::Bottom, Side::Top, Side::Right, Side::Left, Side::TopRight, Side::TopLeft},
  };
  InstallBoard(60, board_test::FullBoard());
  Build(60);
  game::Slot* s = slot(4, 4);
  auto at = [&](Side side) { return slot(4 + game::Utils::SideOffsetX(side), 4 + game::Utils::SideOffsetY(side)); };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    s->SetDropDirection(c.dir);
    EXPECT_EQ(s->GetNearSlotDropUp(), at(c.up));
    EXPECT_EQ(s->GetNearSlotDropDown(), at(c.down));
    EXPECT_EQ(s->GetNearSlotDropLeft(), at(c.left));
    EXPECT_EQ(s->GetNearSlotDropRight(), at(c.right));
    EXPECT_EQ(s->GetNearSlotDropDownLeft(), at(c.downLeft));
    EXPECT_EQ(s->GetNearSlotDropDownRight(), at(c.downRight));
    EXPECT_EQ(s->GetSideSlotHead(), c.up);
  }
}

TEST_F(BoardTest, NeighboursFollowTheGridAndStopAtTheBoardsEdgeAndHoles) {
  InstallBoard(61, board_test::FullBoard({{{5, 4}, "0"}}));
  Build(61);
  game::Slot* s = slot(4, 4);
  for (Side side : game::Utils::allSides) {
    const int x = 4 + game::Utils::SideOffsetX(side), y = 4 + game::Utils::SideOffsetY(side);
    // The "0" token leaves (5, 4) without a slot, so the link to the right is null although the
    // cell lies within the grid.
    EXPECT_EQ(s->nearSlot(side), x == 5 && y == 4 ? nullptr : slot(x, y)) << static_cast<int>(side);
  }
  EXPECT_EQ(slot(0, 0)->nearSlot(Side::Left), nullptr);
  EXPECT_EQ(slot(0, 0)->nearSlot(Side::BottomLeft), nullptr);
  EXPECT_EQ(slot(8, 8)->nearSlot(Side::TopRight), nullptr);
  EXPECT_EQ(board().GetSlot(5, 4), nullptr);
  EXPECT_EQ(board().GetSlot(-1, 0), nullptr);
  EXPECT_EQ(board().GetSlot(9, 0), nullptr);
}

TEST_F(BoardTest, DropHeadIsTheNeighbourWhoseChipsFallHere) {
  // (4, 4) takes from (3, 4), whose chips fall right; (4, 5) above falls down into it too, and Top
  // comes first.
  InstallBoard(62, board_test::FullBoard({{{3, 4}, "R:DR"}}));
  Build(62);
  EXPECT_EQ(slot(4, 4)->GetNearSlotDropHead(), slot(4, 5));
  // Turned up, (4, 5) no longer falls into (4, 4), which leaves (3, 4) as the only neighbour
  // falling here. Once that one is turned down as well, there is no head.
  slot(4, 5)->SetDropDirection(DropDirection::Up);
  EXPECT_EQ(slot(4, 4)->GetNearSlotDropHead(), slot(3, 4));
  slot(3, 4)->SetDropDirection(DropDirection::Down);
  EXPECT_EQ(slot(4, 4)->GetNearSlotDropHead(), nullptr);
}

TEST_F(BoardTest, WallsCutStraightAndPassingDiagonalLinks) {
  // A wall on the top edge of (2, 2) and one on the right edge of (5, 5).
  InstallBoard(63, board_test::FullBoard({{{2, 2}, "R:WH"}, {{5, 5}, "R:WV"}}));
  Build(63);
  struct Link {
    int x, y;
    Side side;
    bool cut;
  };
  // Diagonals are cut on one side of a wall only. The wall above (2, 2) cuts that slot's own upper
  // diagonals, to (1, 3) and (3, 3), while (2, 3) to (1, 2) stays open. The wall right of (5, 5)
  // cuts the left diagonals of (6, 5), while (5, 5) keeps its links to (6, 6) and (6, 4).
  const Link links[] = {
      {2, 2, Side::Top, true},      {2, 3, Side::Bottom, true},      {1, 3, Side::BottomRight, true},
      {2, 2, Side::TopLeft, true},  {3, 3, Side::BottomLeft, true},  {2, 2, Side::TopRight, true},
      {2, 2, Side::Left, false},    {2, 3, Side::BottomLeft, false}, {2, 2, Side::BottomRight, false},
      {5, 5, Side::Right, true},    {6, 5, Side::Left, true},        {5, 6, Side::BottomRight, true},
      {5, 4, Side::TopRight, true}, {6, 5, Side::TopLeft, true},     {6, 5, Side::BottomLeft, true},
      {5, 5, Side::Top, false},     {6, 6, Side::BottomLeft, false}, {6, 4, Side::TopLeft, false},
  };
  for (const Link& l : links) {
    SCOPED_TRACE(std::to_string(l.x) + "," + std::to_string(l.y) + " side " + std::to_string(static_cast<int>(l.side)));
    EXPECT_EQ(slot(l.x, l.y)->nearSlot(l.side) == nullptr, l.cut);
  }
  // A wall is marked on both slots it parts, each under its own side: the wall given on the right
  // edge of (5, 5) is also the left one of (6, 5). The list still holds one entry per wall.
  EXPECT_TRUE(slot(2, 2)->wallMask[static_cast<size_t>(Side::Top)]);
  EXPECT_TRUE(slot(6, 5)->wallMask[static_cast<size_t>(Side::Left)]);
  EXPECT_EQ(board().listWall.size(), 2u);
}

TEST_F(BoardTest, AWallAlongTheEdgeOrBesideAHoleGoesAndCutsNothing) {
  InstallBoard(64, board_test::FullBoard({{{8, 3}, "R:WV"}, {{3, 3}, "R:WH"}, {{3, 4}, "0"}, {{2, 3}, "R"}}));
  Build(64);
  frames(1);  // the destroyed walls go at the end of the frame
  // Live references are counted, not list entries, because an entry whose wall was destroyed may
  // remain and tests false.
  EXPECT_EQ(std::count_if(board().listWall.begin(), board().listWall.end(), [](auto& w) { return bool(w); }), 0);
  // This is a diagonal that a wall on top of (3, 3) would have cut, so it shows that the removed
  // wall left no cut behind.
  EXPECT_EQ(slot(2, 4)->nearSlot(Side::BottomRight), slot(3, 3));
}

TEST_F(BoardTest, TunnelsLeaveOnlyTheirTwoOpenSides) {
  struct Case {
    int code;
    std::vector<Side> open;
  };
  const Case cases[] = {{1, {Side::Left, Side::Right}},  {2, {Side::Top, Side::Bottom}},
                        {3, {Side::Bottom, Side::Left}}, {4, {Side::Bottom, Side::Right}},
                        {5, {Side::Top, Side::Right}},   {6, {Side::Top, Side::Left}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TearDown();
    SetUp();
    InstallBoard(65, board_test::FullBoard({{{4, 4}, "R:TN" + std::to_string(c.code)}}));
    Build(65);
    game::Slot* s = slot(4, 4);
    for (Side side : game::Utils::allSides) {
      const bool open = std::find(c.open.begin(), c.open.end(), side) != c.open.end();
      EXPECT_EQ(s->nearSlot(side) != nullptr, open) << "side " << static_cast<int>(side);
      // The grid lookup still finds the neighbour when the link is cut, so the link can be checked
      // from the far side too: both ends must be open or both shut.
      if (game::Slot* n = board().GetNearSlot(4, 4, side)) {
        EXPECT_EQ(n->nearSlot(game::Utils::MirrorSide(side)) != nullptr, open);
      }
    }
    EXPECT_NE(s->gameObject()->findChild("Tunnel"), nullptr);
  }
}

TEST_F(BoardTest, DropWallsAreRecordedOnBothSlotsAndDroppedBesideAHole) {
  InstallBoard(66, board_test::FullBoard({{{6, 6}, "0"}}));
  Build(66, [](game::MapBoardData& b) {
    // The horizontal entry [x][y] lies on the top edge of (x, y), so [2][2] parts (2, 2) from (2,
    // 3). The vertical entry lies on the right edge, so [5][6] would part (5, 6) from (6, 6).
    b.dropWallsH[2][2] = true;
    b.dropWallsV[5][6] = true;  // (6, 6) has no slot
  });
  EXPECT_TRUE(slot(2, 2)->dropWallMask[static_cast<size_t>(Side::Top)]);
  EXPECT_TRUE(slot(2, 3)->dropWallMask[static_cast<size_t>(Side::Bottom)]);
  EXPECT_TRUE(slot(2, 3)->IsExistDropWall());
  EXPECT_FALSE(board().boardData->dropWallsV[5][6]);
  EXPECT_NE(slot(2, 2)->nearSlot(Side::Top), nullptr) << "drop walls cut no link";
}

TEST_F(BoardTest, ChipShadowWalksTheDropChainAndStopsOnALoop) {
  InstallBoard(67, board_test::FullBoard());
  Build(67);
  RunUntilIdle();
  // No frame runs after this, so the column stays empty and nothing refills it while the shadow is
  // queried.
  for (int y = 0; y < 9; ++y) slot(4, y)->GetChip()->HideChip(false);
  EXPECT_FALSE(slot(4, 0)->GetChipShadow()) << "an empty column with its generator paused";
  slot(4, 8)->PauseGravity(0);
  EXPECT_FALSE(slot(4, 0)->GetChipShadow());
  slot(4, 8)->ResumeGravity();
  // Four slots whose drop directions chase each other round a square; the slots above them fall aside.
  slot(3, 5)->SetDropDirection(DropDirection::Left);
  slot(4, 5)->SetDropDirection(DropDirection::Right);
  slot(3, 3)->SetDropDirection(DropDirection::Right);
  slot(4, 3)->SetDropDirection(DropDirection::Up);
  slot(4, 4)->SetDropDirection(DropDirection::Left);
  slot(3, 4)->SetDropDirection(DropDirection::Down);
  for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {4, 4}, {3, 4}})
    if (game::Chip* c = chip(x, y)) c->HideChip(false);
  // (3, 4) falls into (3, 3), that into (4, 3), then (4, 4), and back to (3, 4). None of the four
  // holds a chip, so the walk can end only by noticing the loop, and the answer is then true,
  // unlike the empty column's.
  EXPECT_TRUE(slot(3, 3)->GetChipShadow());
}

TEST_F(BoardTest, GravityPauseWithoutEndOutlastsAnEarlierTimedOne) {
  InstallBoard(68, board_test::FullBoard());
  Build(68);
  game::Slot* s = slot(2, 2);
  s->PauseGravity(2);
  frames(50);  // 1 s at 50 frames a second
  // Zero means no time limit. The check comes 150 frames, or 3 s, after the first pause, past the
  // 2 s at which that one would have ended, so the earlier timer must not lift the later pause.
  s->PauseGravity(0);
  frames(100);
  EXPECT_TRUE(s->isPausingGravity);
  s->ResumeGravity();
  EXPECT_FALSE(s->isPausingGravity);
  // Half a second is 25 frames, so 30 frames leave a margin of five for the pause to end by
  // itself.
  s->PauseGravity(0.5f);
  frames(30);
  EXPECT_FALSE(s->isPausingGravity);
}

}  // namespace
