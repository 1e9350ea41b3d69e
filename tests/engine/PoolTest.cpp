// Named pools: hand-out and return hooks, placement, delayed returns, and what a return stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/Poolable.h"
#include "engine/pool/PoolRegistry.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Where pieces record their hooks; null outside a running test, which makes note() do nothing.
std::vector<std::string>* gJournal = nullptr;

// Stands on both the root and the child of each copy, so the journal shows which hooks ran, on
// which object and in what order.
struct Piece : Component, Poolable {
  int ticks = 0;
  void onSpawned(ObjectPool& pool) override { note("spawned in " + pool.poolName()); }
  void onDespawned(ObjectPool& pool) override { note("despawned from " + pool.poolName()); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  // Has no end of its own: it counts one tick per frame until something stops it.
  Routine tick() {
    for (;;) {
      ++ticks;
      co_await nextFrame();
    }
  }
  void note(const std::string& s) {
    if (gJournal) gJournal->push_back(gameObject()->name() + ": " + s);
  }
};

class PoolTest : public testing_support::EngineFixture {
 protected:
  // The base set-up comes first because it provides the engine. The factory has to be in place
  // before a test spawns, since it builds the copies the pool hands out.
  void SetUp() override {
    EngineFixture::SetUp();
    gJournal = &journal;
    engine->pools().setFactory([this](const std::string& name, GameObject* parent) -> GameObject* {
      // Stands for a template that does not exist; spawn is expected to pass the null on to its
      // caller.
      if (name == "Missing") return nullptr;
      // Counts real constructions, so a reused copy leaves it unchanged.
      ++made;
      auto* go = GameObject::create(name, parent);
      // A scale other than 1 tells restoring the template's placement apart from a plain reset.
      go->transform().setLocalScale({2, 2, 2});  // the template's own placement
      go->addComponent<Piece>();
      GameObject::create("Sprite", go)->addComponent<Piece>();
      return go;
    });
    pool = engine->pools().create("Blocks");
  }
  void TearDown() override {
    // Cut off before the engine goes down, so that pieces disabled during the teardown no longer
    // write to the journal.
    gJournal = nullptr;
    EngineFixture::TearDown();
  }

  std::vector<std::string> journal;
  int made = 0;
  ObjectPool* pool = nullptr;
};

TEST_F(PoolTest, SpawnPlacesTheCopyAndRunsTheHooksAndDespawnPutsItAway) {
  auto* slot = GameObject::create("Slot");
  slot->transform().setLocalPosition({100, 0, 0});
  // The position is in world space although a parent is given: under a slot at x = 100 the copy
  // still ends at 110, not 210.
  GameObject* chip = pool->spawn("EffSimpleR", Vec3{110, 20, 0}, Quat::euler({0, 0, 90}), slot);
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->parent(), slot);
  EXPECT_EQ(chip->transform().position(), Vec3(110, 20, 0));
  EXPECT_NEAR(chip->transform().localEulerAngles().z, 90, 1e-3);
  EXPECT_TRUE(pool->isSpawned(chip));
  EXPECT_EQ(pool->templateOf(chip), "EffSimpleR");
  // Copies are enabled before they hear onSpawned, parent before child. A return runs the other
  // way round: onDespawned comes first, while the pieces are still enabled, and onDisable follows.
  EXPECT_EQ(journal, (std::vector<std::string>{"EffSimpleR: enable", "Sprite: enable", "EffSimpleR: spawned in Blocks",
                                               "Sprite: spawned in Blocks"}));
  journal.clear();

  chip->transform().setLocalScale({0, 0, 0});  // shrunk by a crush animation
  EXPECT_TRUE(pool->despawn(chip));
  EXPECT_FALSE(chip->activeSelf());
  EXPECT_EQ(chip->parent(), pool->gameObject());
  EXPECT_FALSE(pool->isSpawned(chip));
  EXPECT_EQ(journal, (std::vector<std::string>{"EffSimpleR: despawned from Blocks", "Sprite: despawned from Blocks",
                                               "EffSimpleR: disable", "Sprite: disable"}));
  EXPECT_FALSE(pool->despawn(chip)) << "a second return is refused";

  GameObject* again = pool->spawn("EffSimpleR");
  EXPECT_EQ(again, chip) << "the copy is reused";
  EXPECT_EQ(made, 1);
  EXPECT_EQ(again->transform().localScale(), Vec3(2, 2, 2)) << "handed out as its template made it";
  // Without a parent argument the copy stays under the pool's own object.
  EXPECT_EQ(again->parent(), pool->gameObject());
  GameObject* other = pool->spawn("EffSimpleB");
  EXPECT_NE(other, chip) << "copies are kept per template";
  EXPECT_EQ(made, 2);
}

TEST_F(PoolTest, DelayedDespawnIsTimedByThePoolAndCancelledByAnEarlierReturn) {
  GameObject* a = pool->spawn("ScoreEffect");
  GameObject* b = pool->spawn("ScoreEffect");
  frames(1);
  EXPECT_TRUE(pool->despawn(a, 1.2f));
  EXPECT_TRUE(pool->despawn(b, 0.5f));
  // At 0.02 s a frame, 59 frames make 1.18 s: past b's 0.5 s but one frame short of a's 1.2 s.
  frames(59);
  EXPECT_FALSE(pool->isSpawned(b));
  EXPECT_TRUE(pool->isSpawned(a));
  frames(1);  // 1.2 s after the call
  EXPECT_FALSE(pool->isSpawned(a));

  // Returned now and handed out again: the old timer must not take the new use back.
  GameObject* c = pool->spawn("PopTip");
  pool->despawn(c, 0.2f);
  pool->despawn(c);
  GameObject* d = pool->spawn("PopTip");
  ASSERT_EQ(c, d);
  // Twenty frames are 0.4 s, twice the first delay, so a timer left over from the earlier use
  // would have fired by now.
  frames(20);
  EXPECT_TRUE(pool->isSpawned(d));
  // The refusal comes at once, even though a delay was asked for.
  EXPECT_FALSE(pool->despawn(GameObject::create("Stranger"), 1)) << "objects of no pool are refused";
}

TEST_F(PoolTest, ACopyReturnedWhileSwitchedOffStillHearsItsReturn) {
  struct Case {
    const char* what;
    // Each way of switching off leaves the root piece inactive by a different route; the return
    // must still reach the root and its child.
    std::function<void(GameObject* copy)> switchOff;
  };
  const Case cases[] = {
      {"its parent switched off", [](GameObject* copy) { copy->parent()->setActive(false); }},
      {"itself switched off", [](GameObject* copy) { copy->setActive(false); }},
      {"its piece disabled", [](GameObject* copy) { copy->getComponent<Piece>()->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* group = GameObject::create("Slots");
    GameObject* chip = pool->spawn("EffSimpleR", group);
    c.switchOff(chip);
    // Switching off notes its own disable lines, so the journal is emptied to keep just what the
    // return adds.
    journal.clear();
    EXPECT_TRUE(pool->despawn(chip));
    // Searched rather than compared as a whole, because the disable lines differ from case to
    // case.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "EffSimpleR: despawned from Blocks"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Sprite: despawned from Blocks"), journal.end());
    // The copy went back under the pool when it was returned, so it outlives the group and the
    // next case can be handed it again.
    destroyImmediate(group);
  }
}

TEST_F(PoolTest, DespawnKillsTweensAndStopsRoutinesOfTheCopyAndItsChildren) {
  GameObject* chip = pool->spawn("EffBombR");
  auto* piece = chip->getComponent<Piece>();
  GameObject* sprite = chip->findChild("Sprite");
  // Both tweens last a second, so after six frames they could be inactive only because the return
  // killed them.
  Tween own = Tweens::scale(chip->transform(), 3, 1);
  Tween child = Tweens::localMoveX(sprite->transform(), 50, 1);
  piece->startRoutine(piece->tick());
  frames(3);
  // Read before the return; three more frames must not raise it if the routine was stopped.
  int ticks = piece->ticks;
  pool->despawn(chip);
  frames(3);
  EXPECT_FALSE(own.isActive());
  EXPECT_FALSE(child.isActive());
  EXPECT_EQ(piece->ticks, ticks);
  EXPECT_FALSE(Tweens::isTweening(sprite));
}

TEST_F(PoolTest, DespawnAllPreloadAndCounts) {
  EXPECT_EQ(pool->preload("EffSimpleG", 3), 3);
  // Preloaded copies wait in the pool as returned ones, without having been handed out.
  EXPECT_EQ(pool->despawnedCount(), 3u);
  for (int i = 0; i < 4; ++i) pool->spawn("EffSimpleG");
  EXPECT_EQ(made, 4) << "three preloaded copies and one new";
  EXPECT_EQ(pool->spawnedCount(), 4u);
  pool->despawnAll();
  EXPECT_EQ(pool->spawnedCount(), 0u);
  EXPECT_EQ(pool->despawnedCount(), 4u);
  EXPECT_EQ(pool->spawn("Missing"), nullptr);

  // A copy destroyed with the parent it was handed to is forgotten, not reused.
  auto* slot = GameObject::create("Slot");
  GameObject* lost = pool->spawn("EffSimpleG", slot);
  destroy(slot);
  // destroy() takes effect as the frame runs, so the pool's counts are read after one. From here
  // on lost serves as an address to compare and is not dereferenced.
  frames(1);
  EXPECT_EQ(pool->spawnedCount(), 0u);
  EXPECT_NE(pool->spawn("EffSimpleG"), lost);
  (void)lost;

  // Up to a number of copies, those handed out counted too: a second call makes none.
  pool->spawn("EffSimpleB");
  // One copy is already handed out, so reaching three takes two more.
  EXPECT_EQ(pool->preloadUpTo("EffSimpleB", 3), 2);
  EXPECT_EQ(pool->preloadUpTo("EffSimpleB", 3), 0);
  EXPECT_EQ(pool->preloadUpTo("EffSimpleG", 3), 0) << "four copies already";
}

TEST_F(PoolTest, RegistryNamesPoolsAndForgetsDestroyedOnes) {
  PoolRegistry& reg = engine->pools();
  EXPECT_TRUE(reg.contains("Blocks"));
  EXPECT_FALSE(reg.contains("GameEffect"));
  EXPECT_EQ(reg.get("GameEffect"), nullptr);
  ObjectPool* effects = reg.create("GameEffect");
  EXPECT_EQ(reg.get("GameEffect"), effects);
  EXPECT_EQ(reg.names(), (std::vector<std::string>{"Blocks", "GameEffect"}));

  // The first holder of a name keeps it. Destroying this duplicate must not remove the first
  // pool's entry either, which the later check for Blocks confirms once a frame has run.
  auto* dup = GameObject::create("Blocks")->addComponent<ObjectPool>();
  EXPECT_EQ(reg.get("Blocks"), pool) << "a second pool of a taken name stays unregistered";
  destroy(dup->gameObject());

  ObjectPool* playing = reg.create("GamePlaying");
  GameObject* crow = playing->spawn("CrowMove");
  destroy(playing->gameObject());  // the level scene is left
  // The registry drops the name once the destruction has been carried out in this frame.
  frames(1);
  EXPECT_FALSE(reg.contains("GamePlaying"));
  EXPECT_TRUE(reg.contains("Blocks"));
  (void)crow;

  // Removing takes away the name but does not destroy the pool, so pointers to it stay usable.
  EXPECT_TRUE(reg.remove("GameEffect"));
  EXPECT_FALSE(reg.contains("GameEffect"));
  EXPECT_NE(effects->spawn("ScoreEffect"), nullptr) << "an unregistered pool still works for its holders";
}

}  // namespace
