// The chips' fall: speed by frame, the cap, the snap onto the slot, the landing and its bounce, and
// the gravity counter the fall holds.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/pool/ObjectPool.h"
#include "game/board/BoardPools.h"
#include "game/board/BoardTestSupport.h"
#include "game/board/SlotGenerator.h"

namespace {

using board_test::BoardTest;

class ChipFallTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    InstallBoard(80, board_test::FullBoard());
    Build(80);
    RunUntilIdle();
  }
  // The resting chip of a cell, lifted by an offset from its slot.
  game::Chip* Lift(int x, int y, engine::Vec3 offset) {
    game::Chip* c = chip(x, y);
    c->transform().setPosition(slot(x, y)->transform().position() + offset);
    return c;
  }
  size_t Drops() { return engine->audio().recorder()->played("BZ_ingame_sfx_block_move").size(); }
};

TEST_F(ChipFallTest, SpeedGrowsBy2000PerSecondFrom2AndStopsAt1000) {
  game::Chip* c = Lift(4, 0, {0, 8 * 68, 0});
  const float slotY = slot(4, 0)->transform().position().y;
  float lastY = c->transform().position().y;
  for (int n = 1; n <= 30; ++n) {
    frames(1);
    const float expected = std::min(2.f + 40.f * static_cast<float>(n), 1000.f);
    ASSERT_FLOAT_EQ(c->velocity, expected) << "frame " << n;
    const float y = c->transform().position().y;
    EXPECT_NEAR(lastY - y, expected * 0.02f, 1e-3f) << "frame " << n;
    lastY = y;
    EXPECT_TRUE(c->move);
    EXPECT_EQ(c->transform().localScale(), game::Chip::dropScale);
    EXPECT_EQ(gm().gravity, 1);
  }
  EXPECT_GT(lastY, slotY);
}

TEST_F(ChipFallTest, AChipLandsExactlyOnItsSlotAndBouncesOnce) {
  game::Chip* c = Lift(4, 0, {0, 2 * 68, 0});
  const size_t dropsBefore = Drops();
  int arrived = -1;
  for (int n = 1; n <= 40 && arrived < 0; ++n) {
    frames(1);
    if (c->transform().position() == slot(4, 0)->transform().position()) arrived = n;
  }
  ASSERT_GT(arrived, 0) << "the snap never put the chip on its slot";
  // Arriving is not yet landing: that is seen on the next frame, at rest.
  EXPECT_TRUE(c->move);
  EXPECT_EQ(gm().gravity, 1);
  frames(1);
  EXPECT_FALSE(c->move);
  EXPECT_EQ(c->velocity, 0);
  EXPECT_EQ(c->transform().localScale(), game::Chip::baseScale);
  EXPECT_EQ(gm().gravity, 0);
  EXPECT_TRUE(c->isBouncePlaying);
  EXPECT_EQ(Drops(), dropsBefore + 1);
  EXPECT_EQ(c->aniController->currentState(0).name, "Bounce");
  frames(1);
  EXPECT_FALSE(c->isBouncePlaying);
  frames(20);
  EXPECT_EQ(Drops(), dropsBefore + 1) << "a resting chip lands once";
}

TEST_F(ChipFallTest, SmallGapsAreSnappedWithoutStartingAFall) {
  struct Case {
    float gap;
    bool startsFall;
  };
  for (const Case& k : {Case{0.05f, false}, Case{0.2f, true}}) {
    SCOPED_TRACE(k.gap);
    game::Chip* c = Lift(2, 2, {0, k.gap, 0});
    frames(1);
    EXPECT_EQ(c->move, k.startsFall);
    EXPECT_EQ(c->transform().position(), slot(2, 2)->transform().position()) << "pulled in by the snap";
    EXPECT_EQ(gm().gravity, k.startsFall ? 1 : 0);
    RunUntilIdle();
  }
}

TEST_F(ChipFallTest, ADiagonalFallIsAsFastAsAStraightOne) {
  game::Chip* c = Lift(3, 3, {68, 68, 0});
  engine::Vec3 last = c->transform().position();
  for (int n = 1; n <= 3; ++n) {
    frames(1);
    const engine::Vec3 p = c->transform().position();
    EXPECT_NEAR((p - last).length(), c->velocity * 0.02f, 1e-3f);
    EXPECT_NEAR(last.x - p.x, last.y - p.y, 1e-4f);
    last = p;
  }
  RunUntilIdle();
  EXPECT_EQ(c->transform().position(), slot(3, 3)->transform().position());
}

TEST_F(ChipFallTest, NothingFallsWhileDropsAreLockedOrAnAnimationRunsAlone) {
  game::Chip* c = Lift(5, 5, {0, 100, 0});
  gm().isLockDrop = true;
  frames(5);
  EXPECT_FALSE(c->move);
  EXPECT_NEAR(c->transform().position().y, slot(5, 5)->transform().position().y + 100, 1e-3f);
  gm().isLockDrop = false;
  gm().animate = 1;  // animating while nothing falls holds the fall
  frames(5);
  EXPECT_FALSE(c->move);
  gm().animate = 0;
  RunUntilIdle();
  ExpectSettled();
}

TEST_F(ChipFallTest, ANewPieceTakesTheSpeedOfTheOneFallingBelowIt) {
  // The chip below the generator is still falling when the generator's slot empties: the new piece is
  // placed one cell behind it and takes its speed, so the column falls without a gap.
  game::Chip* lower = Lift(6, 7, {0, 40, 0});
  frames(3);
  ASSERT_TRUE(lower->move);
  chip(6, 8)->HideChip(false);
  game::Chip* upper = slot(6, 8)->getComponent<game::SlotGenerator>()->Generate();
  ASSERT_NE(upper, nullptr);
  EXPECT_NEAR(upper->transform().position().y, lower->transform().position().y + 68, 1e-3f);
  EXPECT_EQ(upper->velocity, lower->velocity);
  EXPECT_TRUE(gm().isJustGenerateChip);
  RunUntilIdle();
  ExpectSettled();
}

// A chip goes back to the pool in the middle of a push or of its invulnerability; handed out again as a
// new piece it springs about its new slot and can be crushed at once.
TEST_F(ChipFallTest, AChipHandedOutAgainCarriesNothingFromItsLastLife) {
  game::Chip* c = chip(2, 2);
  c->impulse = {300, 0, 0};
  frames(2);
  ASSERT_NE(c->impulsParent.z, -1) << "the push never started";
  c->SetMutekiTime(10);
  gm().gravity += 1;  // keeps the board busy, so the invulnerability does not end by itself
  const int colour = c->id;
  engine::ObjectPool* pool = game::BoardPools::Get(game::BoardPools::kBlocks);
  const std::string templateName = pool->templateOf(c->gameObject());
  c->HideChip(false);
  // Hand out the older idle copies of its template, so that the cell (6, 6) gets this one back.
  std::vector<engine::GameObject*> older;
  for (engine::GameObject* go = pool->spawn(templateName); go != c->gameObject(); go = pool->spawn(templateName))
    older.push_back(go);
  pool->despawn(c->gameObject());
  chip(6, 6)->HideChip(false);
  game::Chip* again = board().GetNewSimpleChip(6, 6, slot(6, 6)->transform().position(), colour);
  for (engine::GameObject* go : older) pool->despawn(go);
  ASSERT_EQ(again, c) << "the pool handed out another copy";
  EXPECT_FALSE(again->isMuteki);
  frames(2);  // it lands on its new slot
  again->impulse = {300, 0, 0};
  frames(1);
  EXPECT_EQ(again->impulsParent, slot(6, 6)->transform().position());
  gm().gravity -= 1;
  RunUntilIdle();
  ExpectSettled();
  ExpectCountersZero();
}

TEST_F(ChipFallTest, ReturningAFallingChipToThePoolGivesItsHoldBack) {
  game::Chip* c = Lift(1, 1, {0, 300, 0});
  frames(1);
  ASSERT_EQ(gm().gravity, 1);
  c->HideChip(false);
  EXPECT_EQ(gm().gravity, 0);
  EXPECT_FALSE(game::BoardPools::Get(game::BoardPools::kBlocks)->isSpawned(c->gameObject()));
  RunUntilIdle();
  ExpectSettled();
}

TEST_F(ChipFallTest, APieceDestroyedWhileFallingGivesItsHoldBack) {
  game::Chip* c = Lift(1, 1, {0, 300, 0});
  frames(1);
  ASSERT_EQ(gm().gravity, 1);
  engine::destroyImmediate(c->gameObject());
  EXPECT_EQ(gm().gravity, 0);
}

}  // namespace
