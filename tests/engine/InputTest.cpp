/*
 * Checks pointer, key and touch state as frames see it, and then the hit testing of 2D colliders
 * in world and screen space. Injected events wait for the start of the next frame, so an input
 * test injects, runs frames and reads the state, either in a component's update or after the
 * frame. The collider tests place named objects under a camera and compare the name of the one
 * that is hit.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RenderFixture.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineFixture {};

TEST_F(InputTest, PressesHoldForTheirFrameAndArriveAtTheNextFrameStart) {
  struct Seen {
    bool down, held, up;
    Vec2 at;
  };
  std::vector<Seen> seen;
  struct Reader : Component {
    std::vector<Seen>* out;
    void update() override {
      out->push_back({Input::getMouseButtonDown(0), Input::getMouseButton(0), Input::getMouseButtonUp(0), Input::mousePosition()});
    }
  };
  // The pointer has no initial value, so it must be set before the first frame runs update().
  GameObject::create("Reader")->addComponent<Reader>()->out = &seen;
  Input::injectPointerDown({10, 20});
  EXPECT_FALSE(Input::getMouseButton(0)) << "not before the frame starts";
  frames(2);
  Input::injectPointerMove({30, 40});
  Input::injectPointerUp({30, 40});
  frames(2);
  // Down and up inside one frame: both edges are seen, the button is not held.
  Input::injectPointerDown({1, 1});
  Input::injectPointerUp({2, 2});
  frames(1);
  // One entry per frame: two after the press, two after the release and one for the quick click.
  ASSERT_EQ(seen.size(), 5u);
  auto expect = [&](size_t i, bool down, bool held, bool up, Vec2 at) {
    EXPECT_EQ(seen[i].down, down) << i;
    EXPECT_EQ(seen[i].held, held) << i;
    EXPECT_EQ(seen[i].up, up) << i;
    EXPECT_EQ(seen[i].at, at) << i;
  };
  // The down and up edges last one frame each, while held spans entries 0 and 1. In entry 4 both
  // edges share a frame, and the position is the last one injected, {2, 2}.
  expect(0, true, true, false, {10, 20});
  expect(1, false, true, false, {10, 20});
  expect(2, false, false, true, {30, 40});
  expect(3, false, false, false, {30, 40});
  expect(4, true, false, true, {2, 2});
}

TEST_F(InputTest, BackKeyIsEscapeReleasedAndKeysTrackTheirEdges) {
  Input::injectKeyDown(KeyCode::Escape);
  Input::injectText("你好");
  frames(1);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::getKey(KeyCode::Escape));
  // The back key reacts to the release, so a press alone must not trigger it.
  EXPECT_FALSE(Input::backKeyReleased());
  EXPECT_EQ(Input::inputString(), "你好");
  Input::injectKeyDown(KeyCode::Escape);  // a repeat while held is no new press
  frames(1);
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
  // Typed text lasts for one frame, like an edge, and does not pile up.
  EXPECT_EQ(Input::inputString(), "");
  Input::injectKeyUp(KeyCode::Escape);
  frames(1);
  EXPECT_TRUE(Input::backKeyReleased());
  EXPECT_FALSE(Input::getKey(KeyCode::Escape));
  frames(1);
  EXPECT_FALSE(Input::backKeyReleased()) << "only in the frame of the release";
  // A release makes an edge only if the key was held before it.
  Input::injectKeyUp(KeyCode::Return);  // never pressed
  frames(1);
  EXPECT_FALSE(Input::getKeyUp(KeyCode::Return));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
  Input::injectTouch(3, TouchPhase::Began, {100, 100});
  frames(1);
  // Touches are read by index from 0, while the finger id travels with the touch: finger 3 sits at
  // index 0 here.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::getTouch(0).fingerId, 3);
  frames(1);
  // With no new event, a resting finger turns from Began to Stationary by itself.
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  Input::injectTouch(3, TouchPhase::Moved, {110, 95});
  frames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  // The delta is the new position minus the last one: 110 - 100 = 10 and 95 - 100 = -5.
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{10, -5}));
  Input::injectTouch(3, TouchPhase::Ended, {110, 95});
  frames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays listed for the frame that reports Ended and is dropped in the next.
  frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapThatEndsInTheFrameItBeganIsSeenBeganThenEnded) {
  // Finger 1 taps within one frame; finger 2 already rests and lifts in the same frame.
  Input::injectTouch(2, TouchPhase::Began, {50, 50});
  frames(1);
  Input::injectTouch(1, TouchPhase::Began, {10, 10});
  Input::injectTouch(1, TouchPhase::Ended, {12, 10});
  Input::injectTouch(2, TouchPhase::Ended, {50, 50});
  frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended) << "a touch that began earlier ends at once";
  // Finger 2 came down a frame earlier and keeps index 0, so the new finger follows it at index 1.
  EXPECT_EQ(Input::getTouch(1).fingerId, 1);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::getTouch(1).position, (Vec2{10, 10}));
  frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  // The release was held back together with its position, so {12, 10} appears only now and the
  // frame before still showed {10, 10}.
  EXPECT_EQ(Input::getTouch(0).position, (Vec2{12, 10}));
  frames(1);
  EXPECT_EQ(Input::touchCount(), 0);

  // Two taps of one finger within one frame: each press and release gets its own frame.
  for (TouchPhase p : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended})
    Input::injectTouch(1, p, {20, 20});
  // The four events were injected together but are played out one per frame, so no phase is lost
  // to a reader that looks once per frame.
  for (TouchPhase want : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, want);
  }
  frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

// Tests must assign cam before they call hitName, which dereferences it.
class PointTest : public testing_support::RenderFixture {
 protected:
  // A negative order adds no SpriteRenderer, which leaves a collider without any sorting order.
  // Both shapes reach 20 units from the centre along the axes: a 40 by 40 box or a circle of
  // radius 20.
  GameObject* piece(const std::string& name, Vec3 pos, int order, bool circle = false) {
    auto* go = GameObject::create(name);
    go->transform().setPosition(pos);
    if (order >= 0) go->addComponent<SpriteRenderer>()->setSortingOrder(order);
    if (circle)
      go->addComponent<CircleCollider2D>()->setRadius(20);
    else
      go->addComponent<BoxCollider2D>()->setSize({40, 40});
    return go;
  }
  // Returns an empty name when no collider is hit, so a miss can be compared like a hit.
  std::string hitName(Vec2 screen) {
    Collider2D* c = Physics2D::pointTest(*cam, screen);
    return c ? c->gameObject()->name() : "";
  }
  Camera* cam = nullptr;
};

TEST_F(PointTest, TopmostColliderWinsByOrderThenNearnessThenAge) {
  cam = makeCamera();
  // Screen (320, 568) is world (0, 0).
  piece("slot", {0, 0, 0}, -1);        // no renderer: lowest
  piece("chip", {0, 0, 0}, 5);
  piece("under", {0, 0, -5}, 2);       // nearer, but a lower order
  // These two share order 1, so depth decides, and the smaller z is the nearer: -1 beats 1.
  piece("sameOrderFar", {100, 0, 1}, 1);
  piece("sameOrderNear", {100, 0, -1}, 1);
  piece("twinA", {-100, 0, 0}, 0, true);
  piece("twinB", {-100, 0, 0}, 0, true);
  EXPECT_EQ(hitName({320, 568}), "chip");
  EXPECT_EQ(hitName({420, 568}), "sameOrderNear");
  EXPECT_EQ(hitName({220, 568}), "twinB") << "equal in all: the later one";
  // The boxes in the centre end at x = 20 and the pair on the right begins at x = 80, so x = 30
  // falls in the gap.
  EXPECT_EQ(hitName({320 + 30, 568}), "") << "outside every collider";

  // The list runs from topmost to lowest: order 5, order 2, then the slot without a renderer,
  // although "under" is the nearest of the three.
  auto all = Physics2D::overlapPointAll({0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->gameObject()->name(), "chip");
  EXPECT_EQ(all[1]->gameObject()->name(), "under");
  EXPECT_EQ(all[2]->gameObject()->name(), "slot");

  // Disabling the collider alone is enough to let the next one through, and so is deactivating the
  // whole object below.
  GameObject::findByName("chip")->getComponent<BoxCollider2D>()->setEnabled(false);
  EXPECT_EQ(hitName({320, 568}), "under");
  GameObject::findByName("under")->setActive(false);
  EXPECT_EQ(hitName({320, 568}), "slot");
}

TEST_F(PointTest, CollidersFollowScaleRotationAndOffset) {
  cam = makeCamera();
  auto* box = piece("box", {0, 0, 0}, 0);
  // With the offset, the box covers x 0 to 100 and y -5 to 5. The quarter turn about the object's
  // origin moves that to x -5 to 5 and y 0 to 100, so {0, 90} hits while {0, -10} and {60, 0}
  // miss.
  box->getComponent<BoxCollider2D>()->setSize({100, 10});
  box->getComponent<BoxCollider2D>()->setOffset({50, 0});
  box->transform().setEulerAngles({0, 0, 90});  // now it stands up from the centre
  auto* ball = piece("ball", {-200, 0, 0}, 0, true);
  ball->transform().setLocalScale({3, 1, 1});  // the radius follows the larger scale

  struct Case {
    Vec2 world;
    const char* hit;
  };
  // The ball's radius is 20 * 3 = 60 in every direction, although only x is scaled: 55 above the
  // centre hits and 61 misses.
  const Case cases[] = {
      {{0, 90}, "box"}, {{0, -10}, ""}, {{60, 0}, ""}, {{3, 50}, "box"},
      {{-200 + 55, 0}, "ball"}, {{-200, 55}, "ball"}, {{-200, 61}, ""},
  };
  for (const Case& c : cases) {
    Collider2D* hit = Physics2D::overlapPoint(c.world);
    EXPECT_EQ(hit ? hit->gameObject()->name() : "", c.hit) << c.world.x << "," << c.world.y;
  }
  // Through a camera that looks elsewhere and is zoomed in.
  cam->transform().setPosition({-200, 0, -10});
  cam->setOrthographicSize(284);  // two pixels per unit
  // At two pixels per unit, 110 pixels right of the screen centre is 55 units from the ball's
  // centre, inside its radius of 60; 130 pixels is 65 units, outside.
  EXPECT_EQ(hitName({320 + 2 * 55, 568}), "ball");
  EXPECT_EQ(hitName({320 + 2 * 65, 568}), "");
}

}  // namespace
