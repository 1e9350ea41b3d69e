/*
 * Pins down the order of component hooks as objects are created, activated, disabled, destroyed or
 * built in a batch. Recorder components write entries such as "p:awake" or "p:update@2", with the
 * frame number, into one shared journal, and tests run frames and compare the sequence. Some hooks
 * run at once inside the call that causes them and others wait for a frame, so where a test places
 * its frames() calls is part of what it checks.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  Journal j;  // outlives the engine, whose teardown still writes to it
};

TEST_F(LifecycleTest, StartSeesDataSetRightAfterCreationAndRunsBeforeFirstUpdate) {
  // One frame passes first, so the object is created in a running game and its first update falls
  // in frame 2.
  frames(1);
  auto* go = GameObject::create("Popup");
  auto* r = go->addComponent<Recorder>(j, "p");
  r->setData("filled");
  // awake and onEnable have run inside addComponent, before setData. start waits for the next
  // frame and therefore sees "filled".
  EXPECT_EQ(j, (Journal{"p:awake", "p:onEnable", "p:setData"}));
  frames(2);
  EXPECT_EQ(j, (Journal{"p:awake", "p:onEnable", "p:setData", "p:start(filled)", "p:update@2", "p:lateUpdate@2",
                        "p:update@3", "p:lateUpdate@3"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwakeAndStart) {
  auto* parent = GameObject::create("Parent");
  parent->setActive(false);
  auto* child = GameObject::create("Child", parent);
  child->addComponent<Recorder>(j, "c");
  frames(2);
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->setActive(true);
  // Activating the parent runs the child's awake and onEnable at once, but start still waits for
  // the next frame.
  EXPECT_EQ(j, (Journal{"c:awake", "c:onEnable"}));
  frames(1);
  EXPECT_EQ(j.back(), "c:lateUpdate@3");
  EXPECT_EQ(j[2], "c:start()");
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationDoesNotStartAgain) {
  auto* parent = GameObject::create("Parent");
  auto* child = GameObject::create("Child", parent);
  child->addComponent<Recorder>(j, "c");
  frames(1);
  j.clear();
  parent->setActive(false);
  frames(1);
  parent->setActive(true);
  frames(1);
  // There is no second start, and frame 2 left no update because the child was inactive then.
  EXPECT_EQ(j, (Journal{"c:onDisable", "c:onEnable", "c:update@3", "c:lateUpdate@3"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotEnabledOrUpdated) {
  auto* go = GameObject::create("Go");
  go->setActive(false);
  auto* r = go->addComponent<Recorder>(j, "r");
  r->setEnabled(false);
  go->setActive(true);
  frames(1);
  // awake depends on the object being active, not on the component being enabled. onEnable and
  // start wait until the component is enabled as well.
  EXPECT_EQ(j, (Journal{"r:awake"}));
  r->setEnabled(true);
  frames(1);
  EXPECT_EQ(j, (Journal{"r:awake", "r:onEnable", "r:start()", "r:update@2", "r:lateUpdate@2"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadNullAfter) {
  auto* go = GameObject::create("Doomed");
  auto* child = GameObject::create("Child", go);
  auto* r = go->addComponent<Recorder>(j, "r");
  Ref<GameObject> handle(go);
  Ref<GameObject> childHandle(child);
  Ref<Recorder> compHandle(r);
  frames(1);
  j.clear();

  struct Killer : Component {
    GameObject* target = nullptr;
    Ref<GameObject>* probe = nullptr;
    bool aliveAfterDestroyCall = false;
    void update() override {
      // The target is cleared after the first call, so destroy runs once and the pointer is not
      // used again after the object is gone.
      if (!target) return;
      destroy(target);
      aliveAfterDestroyCall = static_cast<bool>(*probe);
      target = nullptr;
    }
  };
  auto* killer = GameObject::create("Killer")->addComponent<Killer>();
  killer->target = go;
  killer->probe = &handle;
  frames(1);
  // The handle still reads as alive right after destroy() and turns null when the frame ends,
  // together with the handles to the child and the component.
  EXPECT_TRUE(killer->aliveAfterDestroyCall);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(compHandle);
  // The doomed object still updated in its last frame, then went.
  EXPECT_EQ(j, (Journal{"r:update@2", "r:lateUpdate@2", "r:onDisable", "r:onDestroy"}));
}

TEST_F(LifecycleTest, EveryPartOfATreeIsDisabledOrTornDownWhenAHookRemovesAnEarlierOne) {
  // onDisable of one part removes an earlier sibling at once, shifting the rest of the list.
  struct RemovesEarlier : Component {
    GameObject* object = nullptr;
    Component* component = nullptr;
    void onDisable() override {
      if (object) destroyImmediate(object);
      if (component) World::current().destroyImmediate(component);
    }
  };
  struct Case {
    bool destroy;
    Journal hooks;  // and no update after
  };
  // Recorder r1 and object A are removed by hooks, so they get onDestroy even when the tree is
  // only deactivated. Their neighbours r3 and C do not, but they must still get onDisable: a walk
  // by plain index would skip them once the list has shifted.
  const Case cases[] = {
      {true, {"r1:onDisable", "r1:onDestroy", "r3:onDisable", "r3:onDestroy", "a:onDisable", "a:onDestroy",
              "c:onDisable", "c:onDestroy"}},
      {false, {"r1:onDisable", "r1:onDestroy", "r3:onDisable", "a:onDisable", "a:onDestroy", "c:onDisable"}},
  };
  for (const Case& c : cases) {
    start();
    auto* root = GameObject::create("Root");
    auto* a = GameObject::create("A", root);
    auto* b = GameObject::create("B", root);
    auto* last = GameObject::create("C", root);
    a->addComponent<Recorder>(j, "a");
    b->addComponent<RemovesEarlier>()->object = a;
    last->addComponent<Recorder>(j, "c");
    auto* first = root->addComponent<Recorder>(j, "r1");
    // Added between r1 and r3, so that removing r1 shifts r3 while the components are being
    // walked. Object B does the same between A and C.
    root->addComponent<RemovesEarlier>()->component = first;
    root->addComponent<Recorder>(j, "r3");
    frames(1);
    // Drops the hooks and updates of the set-up, so the journal holds only what the removal
    // causes.
    j.clear();
    if (c.destroy)
      destroyImmediate(root);
    else
      root->setActive(false);
    // The extra frame would add update entries if any part were still running.
    frames(1);
    EXPECT_EQ(j, c.hooks) << (c.destroy ? "destroyed" : "deactivated");
    if (!c.destroy) EXPECT_FALSE(last->activeInHierarchy());
  }
}

TEST_F(LifecycleTest, DestroyAfterDelayWaitsForScaledTime) {
  auto* go = GameObject::create("Later");
  Ref<GameObject> h(go);
  world().destroy(go, 0.1f);  // 5 frames at 50 fps
  // Four frames make 0.08 s, still short of the 0.1 s delay; the fifth reaches it.
  frames(4);
  EXPECT_TRUE(h);
  frames(1);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, ComponentsAddedAndRemovedAtRunTime) {
  auto* go = GameObject::create("Go");
  auto* r = go->addComponent<Recorder>(j, "r");
  EXPECT_EQ(go->getComponent<Recorder>(), r);
  world().destroy(r);
  EXPECT_EQ(go->getComponent<Recorder>(), r) << "still there until the end of the frame";
  frames(1);
  EXPECT_EQ(go->getComponent<Recorder>(), nullptr);
  EXPECT_EQ(go->components().size(), 1u);  // only the transform
  // The component was marked before its first frame, so it gets neither start nor update, only its
  // teardown.
  EXPECT_EQ(j, (Journal{"r:awake", "r:onEnable", "r:onDisable", "r:onDestroy"}));
}

TEST_F(LifecycleTest, FindFirstLiveComponentOfTypeSkipsInactiveAndDestroyed) {
  auto* a = GameObject::create("A");
  a->addComponent<Recorder>(j, "a");
  auto* b = GameObject::create("B");
  auto* rb = b->addComponent<Recorder>(j, "b");
  a->setActive(false);
  EXPECT_EQ(world().findObjectOfType<Recorder>(), rb);
  // Passing true lets inactive objects count too, so B's component is no longer the answer.
  EXPECT_NE(world().findObjectOfType<Recorder>(true), rb);
  world().destroy(b);
  frames(1);
  // B is gone and A is still inactive, so nothing qualifies without the flag.
  EXPECT_EQ(world().findObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, TemplateBatchRunsHooksOnlyOnceTheTreeIsBuilt) {
  world().beginBatch();
  auto* root = GameObject::create("Root");
  root->addComponent<Recorder>(j, "root");
  auto* child = GameObject::create("Child", root);
  child->addComponent<Recorder>(j, "child");
  // Outside a batch, the root's hooks would already have run here, before its child existed.
  EXPECT_TRUE(j.empty());
  world().endBatch();
  // Parents come before children, and each component gets its awake and onEnable together before
  // the next one's turn.
  EXPECT_EQ(j, (Journal{"root:awake", "root:onEnable", "child:awake", "child:onEnable"}));
}

TEST_F(LifecycleTest, ApplicationHooksReachActiveComponents) {
  struct AppHooks : Component {
    std::vector<std::string> seen;
    void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void onApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void onApplicationQuit() override { seen.push_back("quit"); }
  };
  auto* h = GameObject::create("H")->addComponent<AppHooks>();
  auto& rt = engine->runtime();
  rt.notifyPause(true);
  rt.notifyPause(true);  // no repeat
  rt.notifyFocus(false);
  rt.notifyFocus(true);
  rt.notifyPause(false);
  rt.notifyQuit();
  // Six notifications give five entries because the repeated pause is dropped. No frame runs in
  // between, so the hooks are called directly by the notify calls.
  EXPECT_EQ(h->seen, (std::vector<std::string>{"pause", "blur", "focus", "resume", "quit"}));
}
