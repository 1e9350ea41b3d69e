// Real boards emptied in places and stepped frame by frame until quiet: refills from generators,
// diagonal slides around a wall, a teleport, and the busy counters coming back to zero.
#include "engine/pool/ObjectPool.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"
#include "game/board/SlotGenerator.h"

namespace {

using board_test::BoardTest;

int DropIndex(game::Slot* s) {
  auto* g = s ? s->getComponent<game::SlotGenerator>() : nullptr;
  return g ? g->generatorDropIndex : -1;
}

TEST_F(BoardTest, BoardOfLevelOneIsBuiltFilledAndComesToRest) {
  LoadFixture();
  Build(1);
  EXPECT_EQ(board().AllSlots().size(), 81u);
  EXPECT_GT(gm().gravity, 0);  // fresh chips count as travelling until they have landed
  RunUntilIdle();
  ExpectSettled();
  ExpectCountersZero();
}

TEST_F(BoardTest, RemovedColumnRefillsFromItsGeneratorAndLandsExactly) {
  LoadFixture();
  Build(1);
  RunUntilIdle();
  for (int y = 0; y < 9; ++y) Crush(4, y);
  EXPECT_EQ(gm().matching, 9);  // each crushed candy holds the board while it bursts
  bool sawFalling = false;
  for (int i = 0, quiet = 0; i < 600 && quiet < 5; ++i) {
    frames(1);
    sawFalling = sawFalling || gm().gravity > 0;
    quiet = Idle() ? quiet + 1 : 0;
  }
  EXPECT_TRUE(sawFalling);
  // Most of the column comes from its own generator (its fixed list of 7 ran out, then plain random);
  // a neighbour may have slid a candy in diagonally before the first new piece arrived.
  EXPECT_EQ(DropIndex(slot(4, 8)), 7);
  int others = 0;
  for (int x = 0; x < 9; ++x)
    if (x != 4) others += DropIndex(slot(x, 8));
  EXPECT_LE(others, 2);
  ExpectSettled();
  ExpectCountersZero();
}

TEST_F(BoardTest, CellsBelowAWalledCellFillByDiagonalSlides) {
  LoadFixture();
  // A wall on the top edge of (4, 4): nothing can reach (4, 4), the cells below it fill from the side.
  Build(1, [](game::MapBoardData& b) { b.wallsH[4][4] = true; });
  RunUntilIdle();
  for (int y = 0; y <= 4; ++y) Crush(4, y);
  RunUntilIdle();
  ExpectSettled({{4, 4}});
  ExpectCountersZero();
  EXPECT_EQ(DropIndex(slot(4, 8)), 0) << "the column's own generator cannot feed past the wall";
  EXPECT_EQ(DropIndex(slot(3, 8)) + DropIndex(slot(5, 8)), 4) << "four pieces came in from the neighbouring columns";
}

TEST_F(BoardTest, TeleportCarriesTheColumnAcrossAHole) {
  BuildTeleportBoard();
  RunUntilIdle();
  ExpectSettled();
  for (int y = 0; y <= 3; ++y) Crush(4, y);
  RunUntilIdle();
  ExpectSettled();
  ExpectCountersZero();
  EXPECT_EQ(DropIndex(slot(4, 8)), 4) << "four pieces entered at the top of the column and crossed the hole";
  EXPECT_TRUE(slot(4, 3)->teleportTarget);
}

TEST_F(BoardTest, AChipWhoseTeleportWasStoppedIsNoLongerTeleporting) {
  game::Chip* entering = StartTeleportCarry();
  ASSERT_NE(entering, nullptr) << "the teleport never started";
  game::AnimationAssistant* assistant = game::AnimationAssistant::main.get();
  ASSERT_NE(assistant, nullptr);
  ASSERT_TRUE(assistant->IsTeleporting(entering));
  assistant->stopAllRoutines();  // as when its object is switched off
  EXPECT_FALSE(assistant->IsTeleporting(entering)) << "a stopped carry must not hold the chip for good";
}

// A chip crushed while it shrinks into a teleport goes back to the pool and may be handed out again
// at once; the teleport must not carry that new piece off.
TEST_F(BoardTest, ATeleportLeavesAChipAloneOnceItHasGoneBackToThePool) {
  game::Chip* entering = StartTeleportCarry();
  ASSERT_NE(entering, nullptr) << "the teleport never started";
  const int colour = entering->id;
  engine::ObjectPool* pool = game::BoardPools::Get(game::BoardPools::kBlocks);
  const std::string templateName = pool->templateOf(entering->gameObject());
  entering->HideChip(false);
  // Hand out the older idle copies of its template, so that the cell (0, 0) gets this one back.
  std::vector<engine::GameObject*> older;
  for (engine::GameObject* go = pool->spawn(templateName); go != entering->gameObject();
       go = pool->spawn(templateName))
    older.push_back(go);
  pool->despawn(entering->gameObject());
  chip(0, 0)->HideChip(false);
  game::Chip* again = board().GetNewSimpleChip(0, 0, slot(0, 0)->transform().position(), colour);
  for (engine::GameObject* go : older) pool->despawn(go);
  ASSERT_EQ(again, entering) << "the pool handed out another copy";
  RunUntilIdle();
  EXPECT_EQ(chip(0, 0), again) << "the new piece was carried through the teleport";
  EXPECT_EQ(again->transform().localScale(), game::Chip::baseScale);
  ExpectSettled();
  ExpectCountersZero();
}

// The teleport's target is taken at the moment of the jump, so the chip grows back where it is; the
// target empties again while it grows and the teleport fires once more: the chip still ends full size.
TEST_F(BoardTest, AChipGrowingBackFromABlockedTeleportKeepsItsSize) {
  BuildTeleportBoard();
  RunUntilIdle();
  game::Chip* entering = chip(4, 5);
  game::Chip* blocker = chip(4, 3);
  blocker->HideChip(false);
  const float full = entering->transform().localScale().x;
  int n = 0;
  for (; n < 60 && entering->transform().localScale().x >= full; ++n) frames(1);
  ASSERT_LT(n, 60) << "the teleport never started";
  // Something else takes the target before the jump...
  board().GetNewSimpleChip(4, 3, slot(4, 3)->transform().position(), entering->id == 0 ? 1 : 0);
  float last = entering->transform().localScale().x;
  for (n = 0; n < 60; ++n) {
    frames(1);
    const float now = entering->transform().localScale().x;
    if (now > last && now > 0.3f) break;
    last = now;
  }
  ASSERT_EQ(chip(4, 5), entering) << "the chip should have stayed at the entry";
  // ...and leaves it while the chip grows back.
  chip(4, 3)->HideChip(false);
  RunUntilIdle();
  EXPECT_EQ(chip(4, 3), entering);
  EXPECT_FLOAT_EQ(entering->transform().localScale().x, full);
  ExpectSettled();
  ExpectCountersZero();
}

TEST_F(BoardTest, ShapedBoardsSettleWithEveryChipOnItsSlot) {
  struct Case {
    const char* file;
    int gid;
    size_t slots;
  };
  for (const Case& c :
       {Case{"holes.json", 101, 57}, Case{"gravity_right.json", 102, 59}, Case{"walls_tunnels.json", 103, 81}}) {
    SCOPED_TRACE(c.file);
    TearDown();
    SetUp();
    LoadFixture(c.file);
    Build(c.gid);
    EXPECT_EQ(board().AllSlots().size(), c.slots);
    RunUntilIdle();
    ExpectSettled();
    ExpectCountersZero();
  }
}

TEST_F(BoardTest, RightwardGravityRefillsFromTheLeftColumn) {
  LoadFixture("gravity_right.json");
  Build(102);
  RunUntilIdle();
  for (int x = 0; x < 8; ++x) Crush(x, 3);
  RunUntilIdle();
  ExpectSettled();
  ExpectCountersZero();
  EXPECT_GT(DropIndex(slot(0, 3)), 0);
  EXPECT_EQ(slot(0, 3)->getComponent<game::SlotGenerator>()->vCreateOffset, (engine::Vec3{-68, 0, 0}));
}

TEST_F(BoardTest, HeadlessRunsWithTheSameSeedRepeatExactly) {
  auto run = [this] {
    TearDown();
    SetUp();
    LoadFixture();
    Build(1);
    RunUntilIdle();
    for (int y = 0; y < 9; ++y) Crush(2, y);
    RunUntilIdle();
    std::vector<int> ids;
    for (game::Slot* s : board().AllSlots()) ids.push_back(s->GetChip() ? s->GetChip()->id : -1);
    return ids;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
