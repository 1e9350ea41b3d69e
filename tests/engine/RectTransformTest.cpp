/*
 * Checks rectangle layout and canvas scaling against coordinates worked out by hand. The layout
 * tests hang children on a 400 x 300 parent centred on the origin, so its edges lie at x = -200
 * and 200 and y = -150 and 150, and compare world corners after changing anchors, offsets, parent
 * size or parent. The scaler tests resize the offscreen target and run a frame before reading the
 * canvas, or ask a scaler directly for its factor.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// Compares each axis on its own, so a failure names the one that is off. The tolerance absorbs
// float rounding along the chain of parents.
void expectNear(Vec3 a, Vec3 b, float tol = 0.01f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class RectTransformTest : public ui_test::UiFixture {
 protected:
  // A 400 x 300 parent centred on the world origin.
  RectTransform* parent() {
    auto* go = GameObject::create("Parent");
    auto* rt = go->addComponent<RectTransform>();
    rt->setSizeDelta({400, 300});
    return rt;
  }
  // Anchors are left at their default, the parent's centre, unless a test sets them.
  RectTransform* child(RectTransform* p, const char* name = "Child") {
    return GameObject::create(name, p->gameObject())->addComponent<RectTransform>();
  }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vec2 size;
    Vec2 lowerLeft;  // world
  };
  // Size is the anchor span plus sizeDelta, and the pivot sits at the anchor plus
  // anchoredPosition. For the top-right case the anchor is (200, 150) and the pivot (190, 140);
  // taking off 80 x 40 gives the lower-left corner (110, 100). For the stretched case 400 - 20 and
  // 300 - 40 give 380 x 260.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {100, 50}, {-50, -25}},
      {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {30, -10}, {100, 50}, {-20, -35}},
      {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {80, 40}, {-10, -10}, {80, 40}, {110, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {380, 260}, {-190, -130}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 5}, {400, 60}, {-200, -145}},
      {"lower-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {0, 0}, {10, 10}, {0, 0}},
  };
  RectTransform* p = parent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* r = child(p, c.what);
    r->setAnchorMin(c.anchorMin);
    r->setAnchorMax(c.anchorMax);
    r->setPivot(c.pivot);
    r->setSizeDelta(c.sizeDelta);
    r->setAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(r->rect().size(), c.size);
    EXPECT_EQ(r->anchoredPosition(), c.anchoredPosition);
    auto corners = r->worldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so the two fix the whole rectangle.
    expectNear(corners[0], {c.lowerLeft.x, c.lowerLeft.y, 0});
    expectNear(corners[2], {c.lowerLeft.x + c.size.x, c.lowerLeft.y + c.size.y, 0});
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentChangesSize) {
  RectTransform* p = parent();
  RectTransform* corner = child(p, "Corner");
  corner->setAnchorMin({1, 1});
  corner->setAnchorMax({1, 1});
  corner->setSizeDelta({50, 50});
  corner->setAnchoredPosition({-40, -40});
  RectTransform* fill = child(p, "Fill");
  fill->setAnchorMin({0, 0});
  fill->setAnchorMax({1, 1});
  fill->setSizeDelta({-20, -20});
  RectTransform* inner = child(fill, "Inner");  // centred in the fill
  inner->setSizeDelta({10, 10});
  RectTransform* innerCorner = child(fill, "InnerCorner");
  innerCorner->setAnchorMin({0, 0});
  innerCorner->setAnchorMax({0, 0});
  innerCorner->setSizeDelta({10, 10});
  innerCorner->setAnchoredPosition({5, 5});

  // The right and top edges move to 300 and 250. The fill becomes 580 x 480 and starts at (-290,
  // -240), where the small box anchored to its lower-left corner must follow, two levels down.
  p->setSizeDelta({600, 500});
  expectNear(corner->position(), {300 - 40, 250 - 40, 0});
  EXPECT_EQ(fill->rect().size(), (Vec2{580, 480}));
  expectNear(inner->position(), {0, 0, 0});
  expectNear(innerCorner->worldCorners()[0], {-290, -240, 0});
  // Resizing the parent moves the child in the world, not its position relative to the anchor.
  EXPECT_EQ(corner->anchoredPosition(), (Vec2{-40, -40}));

  p->setPivot({0, 0});  // the parent's rectangle now starts at its position
  // With its pivot at the lower left, the parent spans 0 to 600 and 0 to 500, so the child's
  // anchor is now (600, 500).
  expectNear(corner->position(), {600 - 40, 500 - 40, 0});
}

TEST_F(RectTransformTest, EdgeInsetsAndOffsetsSetTheSameGeometry) {
  RectTransform* p = parent();
  RectTransform* r = child(p);
  // Insets are measured inwards from the named edge. Left 10 with size 100 covers x from -190 to
  // -90; top 20 with size 30 covers y from 100 to 130. Each call sets one axis and must leave the
  // other alone.
  r->setInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 100);
  r->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 30);
  auto c = r->worldCorners();
  expectNear(c[0], {-190, 150 - 20 - 30, 0});
  expectNear(c[2], {-90, 130, 0});

  RectTransform* s = child(p, "Stretch");
  s->setAnchorMin({0, 0});
  s->setAnchorMax({1, 1});
  // Offsets run from the anchors to the matching corners: -200 + 10 and -150 + 20 below, 200 - 30
  // and 150 - 40 above. Negative maximum offsets therefore pull the rectangle inwards.
  s->setOffsetMin({10, 20});
  s->setOffsetMax({-30, -40});
  expectNear(s->worldCorners()[0], {-190, -130, 0});
  expectNear(s->worldCorners()[2], {170, 110, 0});
  EXPECT_EQ(s->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(s->offsetMax(), (Vec2{-30, -40}));

  // The anchors stay stretched over 400 units, so a width of 50 needs a sizeDelta of -350 on that
  // axis.
  s->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_FLOAT_EQ(s->rect().width, 50);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
  RectTransform* a = parent();
  RectTransform* b = GameObject::create("Other")->addComponent<RectTransform>();
  b->setSizeDelta({200, 200});
  b->setLocalPosition({100, 0, 0});
  RectTransform* r = child(a);
  r->setAnchoredPosition({50, 50});
  r->setParent(b, true);
  expectNear(r->position(), {50, 50, 0});
  // The world place stays (50, 50), and the new parent's centre is at (100, 0), so the anchored
  // position becomes (-50, 50).
  EXPECT_EQ(r->anchoredPosition(), (Vec2{-50, 50}));
}

class CanvasScalerTest : public ui_test::UiFixture {};

TEST_F(CanvasScalerTest, ScreenCanvasFollowsTheScreenAtTheReferenceWidth) {
  GameObject* ui = canvas("UI");
  auto* scaler = ui->addComponent<CanvasScaler>();
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({640, 1136});
  // A match of 0 lets the width alone decide the scale, so the canvas stays 640 units wide and its
  // height varies.
  scaler->setMatchWidthOrHeight(0);
  GameObject* close = box(ui, "Close", {-50, -50}, {100, 100});
  rect(close)->setAnchorMin({1, 1});
  rect(close)->setAnchorMax({1, 1});
  rect(close)->setAnchoredPosition({-50, -50});

  struct Case {
    int width, height;
    float scale;
  };
  // On 1080 x 1920 the scale is 1.6875 and the canvas is about 1137.8 units high; on 320 x 480 it
  // is 0.5 and 960 units.
  const Case cases[] = {{640, 1136, 1.0f}, {1080, 1920, 1080.0f / 640.0f}, {320, 480, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ASSERT_TRUE(engine->renderer().setOffscreenSize(c.width, c.height));
    // The canvas takes up the new screen size during a frame, so reading it before this would show
    // the previous case.
    frames(1);
    auto* canvas = ui->getComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    Rect r = rect(ui)->rect();
    EXPECT_NEAR(r.width, 640, 0.01f);
    EXPECT_NEAR(r.height, c.height / c.scale, 0.01f);
    // The close button sits 100 canvas units in from the top-right corner, scaled on screen.
    auto corners = rect(close)->worldCorners();
    expectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height), 0}, 0.05f);
    expectNear(corners[0], {c.width - 100 * c.scale, c.height - 100 * c.scale, 0}, 0.05f);
  }
}

TEST_F(CanvasScalerTest, MatchModesBlendWidthAndHeight) {
  // Used without a game object: scaleFor works from the scaler's settings and the size passed in.
  CanvasScaler s;
  s.setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  s.setReferenceResolution({640, 1136});
  Vec2 wide{1136, 1136};  // width ratio 1.775, height ratio 1
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
  };
  // A match between 0 and 1 blends the ratios geometrically: halfway between 1.775 and 1 is the
  // square root of their product, about 1.332, not the mean 1.3875. Expand takes the smaller ratio
  // and Shrink the larger.
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.775f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.0f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.775f)},
      {CanvasScaler::ScreenMatchMode::Expand, 0, 1.0f},
      {CanvasScaler::ScreenMatchMode::Shrink, 0, 1.775f},
  };
  for (const Case& c : cases) {
    s.setScreenMatchMode(c.mode);
    s.setMatchWidthOrHeight(c.match);
    EXPECT_NEAR(s.scaleFor(wide), c.expected, 1e-4f);
  }
  s.setUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  s.setScaleFactor(2);
  // In constant pixel mode the set factor is returned whatever the screen size.
  EXPECT_EQ(s.scaleFor(wide), 2);
}

}  // namespace
