// The idle-animation controller: its queues, which pieces freeze when they start, and the staggered
// plays of one entry.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/board/AnimationBoardLine.h"
#include "game/board/AnimationController.h"
#include "game/board/AnimationGingermanUnderTile.h"
#include "game/board/AnimationRailPortal.h"
#include "game/board/BoardTestSupport.h"

namespace {

using board_test::BoardTest;
using Kind = game::AnimationController::IdleAnimationType;
using Queue = game::AnimationController::QueueType;

// Looks the controller up afresh on each call, so no test holds one from another board. The result
// is dereferenced unchecked, so the controller must exist; the tests here call it only after
// Build.
game::AnimationController& Controller() { return *game::AnimationController::Instance(); }

// A piece that only counts its idle plays.
class CountingPiece : public game::AnimationObject {
 public:
  int plays = 0;
  // Leaves the shared property untouched, so the tests see the controller's own limit on pieces
  // and not one kept by the piece.
  void PlayIdleAnimation(IdleAnimationType, game::AnimationProperty&) override { ++plays; }
};

TEST_F(BoardTest, AGoalQueueHasTheGoalsEntryAndTwoPausesPerGoal) {
  InstallBoard(30, board_test::FullBoard());
  Build(30);
  // Crow has an idle animation of its own and NormalRed has none, yet both add their two pauses:
  // one entry and then 2 x 2 = 4 pauses of 3 s.
  Controller().RegistGoalAnimation({game::CollectBlockType::Crow, game::CollectBlockType::NormalRed});
  std::vector<std::pair<Kind, float>> queue;
  // Copied into plain pairs, because the queue holds pointers to properties and comparing those
  // would compare addresses.
  for (auto& [kind, prop] : Controller().animationQueueGoal) queue.emplace_back(kind, prop->time);
  const std::vector<std::pair<Kind, float>> expected = {
      {Kind::Crow, 10.767f}, {Kind::Pause, 3}, {Kind::Pause, 3}, {Kind::Pause, 3}, {Kind::Pause, 3}};
  EXPECT_EQ(queue, expected);
  EXPECT_EQ(Controller().animationQueueGoal.front().second->numOfAniObj, 5);
}

TEST_F(BoardTest, FreeRunningKindsKeepTheirAnimationsAndOthersFreeze) {
  InstallBoard(31, board_test::FullBoard());
  Build(31);
  EXPECT_TRUE(Controller().IsRegistedLoopAnimation(Kind::Chameleon));
  EXPECT_TRUE(Controller().IsRegistedLoopAnimation(Kind::BoardLine));
  EXPECT_FALSE(Controller().IsRegistedLoopAnimation(Kind::RailPortal));
  // The argument is a null pointer that only carries the type T. The particle system sits on a
  // child object, so the freeze has to reach below the piece itself.
  auto make = [](auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    auto* go = engine::GameObject::create("Piece");
    go->addComponent<T>();
    auto* ps = engine::GameObject::create("Sparks", go)->addComponent<engine::ParticleSystem>();
    return ps;
  };
  engine::ParticleSystem* portal = make(static_cast<game::AnimationRailPortal*>(nullptr));
  engine::ParticleSystem* line = make(static_cast<game::AnimationBoardLine*>(nullptr));
  // The pieces freeze when they start, so they need frames to run before the check.
  frames(2);
  EXPECT_FALSE(portal->isPlaying());
  // Looping is switched off as well as the playing, while the registered BoardLine kind is left
  // running.
  EXPECT_FALSE(portal->main.looping);
  EXPECT_TRUE(line->isPlaying());
}

TEST_F(BoardTest, AnEntryPlaysAtMostItsNumberOfPiecesEachOnce) {
  InstallBoard(32, board_test::FullBoard());
  Build(32);
  std::vector<CountingPiece*> pieces;
  // Seven pieces against a limit of five, so two must be passed over.
  for (int i = 0; i < 7; ++i) {
    auto* p = engine::GameObject::create("Jail", board().slotGroup.get())->addComponent<CountingPiece>();
    p->aniType = Kind::ChocolateJail;
    pieces.push_back(p);
  }
  auto prop = std::make_shared<game::AnimationProperty>();
  prop->numOfAniObj = 5;
  Controller().PlayAnimation({Kind::ChocolateJail, prop});
  int played = 0;
  // The counts are read without running a frame: for these pieces PlayAnimation calls them at
  // once. No more than one play each and five in sum means five different pieces.
  for (auto* p : pieces) {
    EXPECT_LE(p->plays, 1);
    played += p->plays;
  }
  EXPECT_EQ(played, 5);
  // A limit of -1 means no limit, so the two pieces passed over before now get their play as well.
  prop->numOfAniObj = -1;
  Controller().PlayAnimation({Kind::ChocolateJail, prop});
  for (auto* p : pieces) EXPECT_GE(p->plays, 1);
  Controller().PlayAnimation({Kind::PastryBag, prop});  // a kind the controller never plays
  gm().isGameResult = true;
  const int before = pieces[0]->plays;
  Controller().PlayAnimation({Kind::ChocolateJail, prop});
  EXPECT_EQ(pieces[0]->plays, before) << "nothing plays once the level has its result";
}

TEST_F(BoardTest, GingermanTilesTakeTurnsAtGrowingGaps) {
  InstallBoard(33, board_test::FullBoard());
  Build(33);
  for (int i = 0; i < 3; ++i) {
    auto* go = engine::GameObject::create("Gingerman", board().slotGroup.get());
    go->addComponent<engine::Animator>();
    go->addComponent<game::AnimationGingermanUnderTile>();
  }
  frames(1);
  auto prop = std::make_shared<game::AnimationProperty>();
  // Two plays for each of the three tiles make six turns, and the shared aniCount ends at 6.
  prop->numOfAni = 2;
  prop->numOfAniObj = 5;
  Controller().PlayAnimation({Kind::GingermanUnderTile, prop});
  // Each piece takes a turn number at once and waits 0.1 s times it: plays at 0.1, 0.2, 0.3 s, then
  // (turns 4 to 6) at 0.5, 0.7, 0.9 s.
  EXPECT_EQ(prop->aniCount, 3);
  // The first tile has played at 0.1 s and taken turn 4 at once, so its second play comes at 0.1 +
  // 0.4 = 0.5 s. The others follow the same way: 0.2 + 0.5 = 0.7 s and 0.3 + 0.6 = 0.9 s.
  frames(7);  // 0.14 s
  EXPECT_EQ(prop->aniCount, 4);
  frames(5);  // 0.24 s
  EXPECT_EQ(prop->aniCount, 5);
  frames(5);  // 0.34 s
  EXPECT_EQ(prop->aniCount, 6);
  // 57 frames in all, 1.14 s, are past the last play at 0.9 s, and no seventh turn has been taken.
  frames(40);
  EXPECT_EQ(prop->aniCount, 6);
}

}  // namespace
