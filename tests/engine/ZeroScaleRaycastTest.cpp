#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

// A graphic scaled to nothing (a button before its pop-in tween) must not catch the pointer
// anywhere, or it would steal taps meant for what lies under it.
class ZeroScaleRaycastTest : public ui_test::UiFixture {};

TEST_F(ZeroScaleRaycastTest, AGraphicScaledToNothingIsHitNowhere) {
  GameObject* ui = canvas("Ui");
  GameObject* back = box(ui, "Back", {0, 0}, {600, 600});
  GameObject* button = box(ui, "Button", {0, 0}, {100, 100});
  frames(1);
  for (Vec3 scale : {Vec3{0, 0, 1}, Vec3{0, 1, 1}, Vec3{1, 0, 1}}) {
    button->transform().setLocalScale(scale);
    for (Vec2 at : {kCenter, kCenter + Vec2{200, -200}}) {
      auto hits = engine->events().raycastAll(at);
      ASSERT_FALSE(hits.empty());
      EXPECT_EQ(hits.front().gameObject, back) << scale.x << "," << scale.y;
    }
  }
  button->transform().setLocalScale(Vec3::one());
  EXPECT_EQ(engine->events().raycastAll(kCenter).front().gameObject, button);
}
