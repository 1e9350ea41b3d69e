// Generators: the fixed drop list in order then random candies, the weighted table by its weights,
// bring-down pieces up to the number kept on the board, and entries that make nothing.
#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include "game/board/BoardTestSupport.h"
#include "game/board/SimpleChip.h"
#include "game/board/SlotGenerator.h"

namespace {

using board_test::BoardTest;

// Builds a board with a single generator at (4, 8) and draws pieces from it one at a time.
// BuildWithDrop must run first, since it finds the generator that Next uses. The drop text decides
// what comes: a plain list is read in order through generatorDropIndex, a GS table is drawn by
// weight, and the level's colour odds serve when neither applies.
class GeneratorTest : public BoardTest {
 protected:
  // One generator at (4, 8) with the given drop text; the rest of the board is plain cells.
  void BuildWithDrop(const std::string& cell, const std::string& drop, game::GoalTarget goal = game::GoalTarget::Score,
                     const std::function<void(game::MapBoardData&)>& edit = {}) {
    // The odds give weight to the first four colours only, so a random candy has an id from 0 to
    // 3. Tests use ids 4 and 5 to recognise pieces that came from the drop text.
    InstallBoard(90, board_test::BoardText({{{4, 8}, cell}}), drop, goal, "25,25,25,25,0,0");
    Build(90, edit);
    RunUntilIdle();
    // The pointer belongs to the current board; after TearDown it is stale until the next
    // BuildWithDrop.
    generator = slot(4, 8)->getComponent<game::SlotGenerator>();
    ASSERT_NE(generator, nullptr);
  }
  // Empties the generator's slot and lets it make one piece; its colour id (-2 for none).
  game::Chip* Next() {
    // Generate refuses a full slot, so the last piece is sent to its pool first. No frame runs in
    // between, so a piece is replaced before it can fall on. The result is the chip itself, or
    // null if none was made.
    if (game::Chip* c = chip(4, 8)) c->HideChip(false);
    return generator->Generate();
  }
  game::SlotGenerator* generator = nullptr;
};

TEST_F(GeneratorTest, AFixedListGivesItsSevenEntriesInOrderThenRandomCandies) {
  // The key 48 is the cell, x then y. A token N1 to N6 gives the colour id one lower, so N6 is id
  // 5.
  BuildWithDrop("R:G", "48=N1:N2:N3:N4:N5:N6:N1");
  std::vector<int> ids;
  for (int i = 0; i < 7; ++i) ids.push_back(Next()->id);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(generator->generatorDropIndex, 7);
  // The list does not start over, and the index stays at 7 however many random candies follow.
  for (int i = 0; i < 40; ++i) {
    game::Chip* c = Next();
    ASSERT_NE(c, nullptr);
    EXPECT_GE(c->id, 0);
    EXPECT_LE(c->id, 3) << "random candies come from the level's colours";
  }
  EXPECT_EQ(generator->generatorDropIndex, 7);
}

TEST_F(GeneratorTest, NewPiecesAppearOneCellBeforeTheSlot) {
  BuildWithDrop("R:G", "");
  game::Chip* c = Next();
  ASSERT_NE(c, nullptr);
  // A cell is 68 units high, and this generator feeds from above, so the piece starts 68 higher
  // than its slot.
  EXPECT_EQ(c->transform().position(), slot(4, 8)->transform().position() + engine::Vec3(0, 68, 0));
  EXPECT_EQ(chip(4, 8), c);
  EXPECT_TRUE(gm().isJustGenerateChip);
  frames(1);
  EXPECT_FALSE(gm().isJustGenerateChip) << "the flag lasts for the frame it was set in";
}

TEST_F(GeneratorTest, ANewPieceIsDrawnOnlyInsideTheBoardUntilItHasComeIn) {
  BuildWithDrop("R:G", "");
  auto* camObject = engine::GameObject::create("camera");
  camObject->transform().setPosition({0, 0, -10});
  auto* cam = camObject->addComponent<engine::Camera>();
  cam->setOrthographicSize(568);
  // The outer edge lies half a cell, 34 units, above the slot's centre. It is projected through
  // the camera because the clip is given in screen coordinates.
  auto topEdge = [&] { return cam->worldToScreenPoint(slot(4, 8)->transform().position() + engine::Vec3(0, 34, 0)).y; };
  // Gives no value when the sprite is drawn without a clip, which is how the test recognises a
  // whole piece.
  auto clipOf = [&](game::Chip* c) {
    return c->gameObject()->getComponentInChildren<engine::SpriteRenderer>(true)->clipOnScreen(*cam);
  };
  game::Chip* c = Next();
  ASSERT_TRUE(c->IsClippedToEntry());
  std::optional<engine::Rect> clip = clipOf(c);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->yMax(), topEdge(), 0.01f) << "shown from the generator cell's outer edge down";
  // The clip reaches below the screen's bottom, so it cuts only at the entry edge and not along
  // the way down.
  EXPECT_LT(clip->yMin(), 0.f);
  // Chips are pooled, so the pointer alone does not prove it is the same piece; an unchanged
  // SpawnCount does.
  const unsigned piece = c->SpawnCount();
  // The limit of 120 frames, 2.4 s, keeps a piece that never arrives from hanging the test; the
  // check on the position after the loop reports it.
  for (int i = 0; i < 120 && c->transform().position() != slot(4, 8)->transform().position(); ++i) {
    EXPECT_TRUE(c->IsClippedToEntry());
    frames(1);
  }
  ASSERT_EQ(c->SpawnCount(), piece);
  ASSERT_EQ(c->transform().position(), slot(4, 8)->transform().position());
  // The clip goes a frame after the piece reaches its slot, not in the same frame.
  frames(1);
  EXPECT_FALSE(c->IsClippedToEntry());
  EXPECT_FALSE(clipOf(c)) << "a piece that has come in is drawn whole";

  // A piece given back to its pool on its way in comes out of it whole.
  c = Next();
  ASSERT_TRUE(c->IsClippedToEntry());
  c->HideChip(false);
  frames(1);
  EXPECT_FALSE(c->IsClippedToEntry());
  EXPECT_FALSE(clipOf(c));
}

TEST_F(GeneratorTest, AWeightedTableDrawsByWeightAndNeverAWeightlessEntry) {
  BuildWithDrop("R:GS", "GS|48=N1-30:N2-0:N3-70");
  // Each entry is a token and its weight, and the total is 30 + 0 + 70 = 100.
  EXPECT_EQ(board().dicGeneratorSpecialDrop.TryGet(game::BoardPosition(4, 8))->totalProb, 100);
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[Next()->id];
  EXPECT_EQ(seen.count(1), 0u);
  // 2000 draws at 30 in 100 should give 600, with a standard deviation of about 20, so a margin of
  // 80 rarely fails by chance.
  EXPECT_NEAR(seen[0], 600, 80);
  EXPECT_NEAR(seen[2], 1400, 80);
  EXPECT_EQ(generator->generatorDropIndex, 0) << "a weighted table does not use the list index";
}

TEST_F(GeneratorTest, AWeightedChameleonEntryDropsAPlainCandyOfARandomColour) {
  BuildWithDrop("R:GS", "GS|48=N0R-10");
  for (int i = 0; i < 50; ++i) {
    auto* c = dynamic_cast<game::SimpleChip*>(Next());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->subType, game::SimpleChipSubType::None);
    EXPECT_GE(c->id, 0);
    EXPECT_LE(c->id, 3);
  }
}

TEST_F(GeneratorTest, AfterTheResultAWeightedTableDropsRandomCandiesAndAListGoesOn) {
  BuildWithDrop("R:GS", "GS|48=N6-10");
  // Id 5 is outside the random range of 0 to 3, so it shows that the table was used here and no
  // longer is after the result.
  EXPECT_EQ(Next()->id, 5);
  gm().isGameResult = true;
  for (int i = 0; i < 30; ++i) EXPECT_LE(Next()->id, 3);
  TearDown();
  SetUp();
  BuildWithDrop("R:G", "48=N6:N6:N6:N6:N6:N6:N6");
  gm().isGameResult = true;
  EXPECT_EQ(Next()->id, 5);
}

TEST_F(GeneratorTest, ACandyChipEntryDropsACandyChipAndTheListGoesOn) {
  BuildWithDrop("R:G", "48=N0L:N3:0:0:0:0:0");
  // Done by hand and not through Next, so the flag can be seen to be off just before Generate sets
  // it.
  chip(4, 8)->HideChip(false);
  ASSERT_FALSE(gm().isJustGenerateChip);
  game::Chip* made = generator->Generate();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->chipType, game::ChipType::CandyChip);
  EXPECT_EQ(chip(4, 8), made);
  EXPECT_TRUE(gm().isJustGenerateChip);
  // A candy chip uses up its entry like a plain candy, so the next piece is N3, with id 2.
  EXPECT_EQ(generator->generatorDropIndex, 1);
  chip(4, 8)->HideChip(false);
  EXPECT_EQ(generator->Generate()->id, 2);
}

TEST_F(GeneratorTest, NothingIsMadeWhileTheSlotIsFullBlockedOrPaused) {
  BuildWithDrop("R:G", "");
  EXPECT_EQ(generator->Generate(), nullptr) << "the slot holds a chip";
  // The slot is emptied first, so that the pause is the only thing left that can stop the
  // generator.
  chip(4, 8)->HideChip(false);
  slot(4, 8)->PauseGravity(0);
  EXPECT_EQ(generator->Generate(), nullptr);
  // Each obstacle is lifted before the next is set, and the last call, with none left, makes a
  // piece.
  slot(4, 8)->ResumeGravity();
  gm().isLockDrop = true;
  EXPECT_EQ(generator->Generate(), nullptr);
  gm().isLockDrop = false;
  EXPECT_NE(generator->Generate(), nullptr);
}

TEST_F(GeneratorTest, BringDownPiecesAreKeptToTheLevelsNumberOnTheBoard) {
  BuildWithDrop("R:G:BDS", "", game::GoalTarget::BringDown);
  // Keep two on the board out of three in all. A piece counts as on the board until it is
  // collected, even though Next has sent it to the pool: after two are made, 2 - 0 = 2 and the
  // third draw is a candy. With one collected, 2 - 1 = 1 makes room for one more, and then all
  // three are made.
  game::MapData::main->keepShowBringDownObjectCount = 2;
  gm().targetBringDownCount = 3;
  gm().targetBringDownRemainCount = 3;
  auto kind = [](game::Chip* c) { return c ? c->chipType : game::ChipType::None; };
  // Each piece goes off the board at once here, but none has been brought down yet.
  std::vector<game::ChipType> made;
  for (int i = 0; i < 3; ++i) made.push_back(kind(Next()));
  EXPECT_EQ(made, (std::vector<game::ChipType>{game::ChipType::BringDown, game::ChipType::BringDown,
                                               game::ChipType::SimpleChip}));
  EXPECT_EQ(gm().createdBringDownCount, 2);
  gm().targetBringDownRemainCount = 2;  // one was collected
  EXPECT_EQ(kind(Next()), game::ChipType::BringDown);
  EXPECT_EQ(kind(Next()), game::ChipType::SimpleChip) << "all three have been made";
}

}  // namespace
