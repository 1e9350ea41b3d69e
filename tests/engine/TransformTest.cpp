/*
 * Checks how objects are placed relative to their parents and how the hierarchy behaves: composed
 * position, rotation and scale, reparenting, sibling order, lookup by name or path, and active
 * state. Each test builds a small tree with GameObject::create() and moves it through its
 * transforms, then compares world and local values. The expected numbers are worked out by hand or
 * read before the change under test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

// Adds nothing to the base fixture; it gives these tests their own suite name.
class TransformTest : public testing_support::EngineFixture {};

namespace {
// Compares with a tolerance, since rotations leave small rounding errors. A failure is reported at
// these lines, not at the caller's.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(TransformTest, WorldPositionComposesParentPlacement) {
  auto* parent = GameObject::create("P");
  parent->transform().setLocalPosition({10, 0, 0});
  parent->transform().setLocalEulerAngles({0, 0, 90});
  parent->transform().setLocalScale({2, 2, 1});
  auto* child = GameObject::create("C", parent);
  child->transform().setLocalPosition({1, 0, 0});
  // Scale is applied first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turned
  // by 90 degrees (0, 2, 0), moved by the parent (10, 2, 0).
  expectNear(child->transform().position(), {10, 2, 0});
  // The way back undoes the same steps in reverse: (10, 4, 0) less the parent is (0, 4, 0), turned
  // back (4, 0, 0), halved (2, 0, 0).
  child->transform().setPosition({10, 4, 0});
  expectNear(child->transform().localPosition(), {2, 0, 0});
  expectNear(child->transform().lossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementWhenAsked) {
  auto* a = GameObject::create("A");
  a->transform().setLocalPosition({5, 5, 0});
  a->transform().setLocalEulerAngles({0, 0, 30});
  auto* b = GameObject::create("B");
  b->transform().setLocalPosition({-3, 2, 0});
  b->transform().setLocalScale({0.5f, 0.5f, 1});
  auto* c = GameObject::create("C", a);
  c->transform().setLocalPosition({1, 1, 0});
  Vec3 before = c->transform().position();
  Vec3 rotBefore = c->transform().eulerAngles();
  // Without a second argument the world placement is kept, so the local values must change. Under
  // a parent of scale 0.5 the local scale has to become 2 for the overall scale to stay 1.
  c->transform().setParent(&b->transform());
  expectNear(c->transform().position(), before);
  expectNear(c->transform().eulerAngles(), rotBefore);
  expectNear(c->transform().lossyScale(), {1, 1, 1});

  Vec3 local = c->transform().localPosition();
  // With false the local values stay and the object moves in the world, to wherever the new parent
  // maps them.
  c->transform().setParent(&a->transform(), false);
  expectNear(c->transform().localPosition(), local);
  expectNear(c->transform().position(), a->transform().transformPoint(local));
}

TEST_F(TransformTest, ASwappedInTransformStillMovesTheChildren) {
  struct Placed : Transform {};
  auto* parent = GameObject::create("P");
  auto* child = GameObject::create("C", parent);
  auto* grandchild = GameObject::create("G", child);
  child->transform().setLocalPosition({1, 0, 0});
  grandchild->transform().setLocalPosition({0, 1, 0});
  // Reading the positions before the swap matters: values remembered from the old parent transform
  // must not be returned afterwards.
  expectNear(grandchild->transform().position(), {1, 1, 0});  // placements cached
  // Adding a component derived from Transform replaces the parent's transform, so transform() is
  // asked again below instead of keeping an earlier reference.
  parent->addComponent<Placed>();
  parent->transform().setLocalPosition({10, 0, 0});
  parent->transform().setLocalScale({2, 2, 2});
  // The child is at 10 + 2 * 1 = 12; the grandchild's offset of 1 in y doubles to 2.
  expectNear(child->transform().position(), {12, 0, 0});
  expectNear(grandchild->transform().position(), {12, 2, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTripThroughRotation) {
  const Vec3 cases[] = {{0, 0, 45}, {30, 0, 0}, {0, 60, 0}, {10, 20, 30}, {0, 0, 270}};
  for (Vec3 e : cases) {
    Quat q = Quat::euler(e);
    Vec3 back = q.eulerAngles();
    Quat q2 = Quat::euler(back);
    Vec3 p{1, 2, 3};
    // Compares what the rotations do to a point, not the angles, because different angles can
    // describe one rotation: 270 degrees about z is the same as -90.
    expectNear(q * p, q2 * p);
  }
}

TEST_F(TransformTest, SiblingOrderAndFindByNameAndPath) {
  auto* root = GameObject::create("Root");
  auto* a = GameObject::create("A", root);
  auto* b = GameObject::create("B", root);
  auto* c = GameObject::create("C", root);
  auto* deep = GameObject::create("Label", GameObject::create("Button", b));
  // From A, B, C this makes C, A, B; moving A to index 2 below then gives C, B, A.
  c->transform().setAsFirstSibling();
  EXPECT_EQ(root->child(0), c);
  EXPECT_EQ(root->child(1), a);
  a->transform().setSiblingIndex(2);
  EXPECT_EQ(root->child(2), a);
  EXPECT_EQ(a->transform().siblingIndex(), 2);
  EXPECT_EQ(root->find("B/Button/Label"), deep);
  EXPECT_EQ(root->find("B/Missing"), nullptr);
  // find() follows a path from the object, while findDeep() looks for a bare name at any depth.
  // The global findByName() takes either form.
  EXPECT_EQ(root->findDeep("Label"), deep);
  EXPECT_EQ(GameObject::findByName("Root/B/Button/Label"), deep);
  EXPECT_EQ(GameObject::findByName("Label"), deep);
  // Only B is switched off, but Label lies below it and so is no longer active in the hierarchy.
  b->setActive(false);
  EXPECT_EQ(GameObject::findByName("Label"), nullptr) << "global find sees active objects only";
}

TEST_F(TransformTest, CannotBecomeItsOwnDescendant) {
  auto* a = GameObject::create("A");
  auto* b = GameObject::create("B", a);
  // The request would make a loop. It is ignored, and both objects keep the parents they had.
  a->transform().setParent(&b->transform());
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
  auto* hidden = GameObject::create("Hidden");
  hidden->setActive(false);
  auto* x = GameObject::create("X");
  x->transform().setParent(&hidden->transform());
  EXPECT_FALSE(x->activeInHierarchy());
  // The object's own flag is untouched; only the state inherited from the parent changes, which is
  // why moving it out again brings it back without a call to setActive().
  EXPECT_TRUE(x->activeSelf());
  x->transform().setParent(nullptr);
  EXPECT_TRUE(x->activeInHierarchy());
}
