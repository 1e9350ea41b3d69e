#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/RenderFixture.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::RenderFixture {};

void expectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-2f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-2f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-2f) << what;
}

TEST_F(CameraTest, ConversionsFollowTheScreenSizeAndViewport) {
  struct Case {
    int w, h;
    Rect viewport;
    Vec3 world;
    Vec3 screen;
  };
  // Orthographic size 568 at z = -10: half the visible height is 568 units.
  const float k = 1920.0f / 1136.0f;
  const Case cases[] = {
      {640, 1136, {0, 0, 1, 1}, {0, 0, 0}, {320, 568, 10}},
      {640, 1136, {0, 0, 1, 1}, {100, -50, 5}, {420, 518, 15}},
      {1080, 1920, {0, 0, 1, 1}, {0, 0, 0}, {540, 960, 10}},
      {1080, 1920, {0, 0, 1, 1}, {100, 50, 0}, {540 + 100 * k, 960 + 50 * k, 10}},
      // The right half of the screen: same height, so the same scale, centred at x = 480.
      {640, 1136, {0.5f, 0, 0.5f, 1}, {10, 0, 0}, {490, 568, 10}},
      // The lower half: half the pixels cover the same 1136 units.
      {640, 1136, {0, 0, 1, 0.5f}, {0, 568, 0}, {320, 568, 10}},
  };
  Camera* cam = makeCamera(568);
  for (const Case& c : cases) {
    ASSERT_TRUE(engine->renderer().setOffscreenSize(c.w, c.h));
    cam->setRect(c.viewport);
    std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " world (" + std::to_string(c.world.x) + "," +
                       std::to_string(c.world.y) + ")";
    EXPECT_EQ(Screen::width(), c.w);
    EXPECT_EQ(Screen::height(), c.h);
    expectNear(cam->worldToScreenPoint(c.world), c.screen, what);
    expectNear(cam->screenToWorldPoint(c.screen), c.world, what + " back");
    Vec3 vp = cam->worldToViewportPoint(c.world);
    Rect px = cam->pixelRect();
    expectNear(vp, {(c.screen.x - px.x) / px.width, (c.screen.y - px.y) / px.height, c.screen.z}, what + " viewport");
    expectNear(cam->viewportToWorldPoint(vp), c.world, what + " viewport back");
  }
}

TEST_F(CameraTest, ViewportRectAndAspectAtTwoScreenSizes) {
  Camera* cam = makeCamera(5.7f);
  cam->setRect({0.25f, 0.5f, 0.5f, 0.5f});
  for (auto [w, h] : {std::pair{640, 1136}, std::pair{1136, 640}}) {
    ASSERT_TRUE(engine->renderer().setOffscreenSize(w, h));
    Rect r = cam->pixelRect();
    EXPECT_FLOAT_EQ(r.x, 0.25f * w);
    EXPECT_FLOAT_EQ(r.y, 0.5f * h);
    EXPECT_FLOAT_EQ(r.width, 0.5f * w);
    EXPECT_FLOAT_EQ(r.height, 0.5f * h);
    EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(w) / h);
    // The viewport's top-right corner is the top of the visible world, size units above the camera.
    Vec3 top = cam->viewportToWorldPoint({0.5f, 1, 10});
    EXPECT_NEAR(top.y, 5.7f, 1e-4f);
    EXPECT_NEAR(top.z, 0, 1e-4f);
  }
  // A viewport hanging off the screen is cut at the edge.
  cam->setRect({0.5f, -0.5f, 1, 1});
  Rect r = cam->pixelRect();
  EXPECT_FLOAT_EQ(r.x, 568);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.width, 568);
  EXPECT_FLOAT_EQ(r.height, 320);
}

TEST_F(CameraTest, MovedAndTurnedCameraSeesTheWorldTurnedBack) {
  Camera* cam = makeCamera(568);
  cam->transform().setPosition({100, 200, -10});
  cam->transform().setEulerAngles({0, 0, 90});
  // The camera's right now points up the world, so a point above it appears to its right.
  expectNear(cam->worldToScreenPoint({100, 250, 0}), {370, 568, 10}, "above the camera");
  expectNear(cam->screenToWorldPoint({370, 568, 10}), {100, 250, 0}, "back");
  EXPECT_NEAR(cam->viewDepth({0, 0, 3}), 13, 1e-4f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMain) {
  auto* other = GameObject::create("Other")->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* cam = makeCamera();
  EXPECT_EQ(Camera::main(), cam);
  cam->gameObject()->setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
  EXPECT_EQ(Camera::allCameras().front(), other);
}

}  // namespace
