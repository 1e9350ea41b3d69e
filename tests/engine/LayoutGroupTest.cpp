/*
 * Checks how layout groups, the grid and the content size fitter place and size child rectangles.
 * A test builds a container with children, runs a frame or forces a rebuild, and compares
 * rectangles in the parent's units, where the container's centre is the origin and y grows upward.
 * Later changes to children, settings or text must be picked up by the next frame without an
 * explicit rebuild.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class LayoutGroupTest : public ui_test::UiFixture {
 protected:
  // A container of the given size; its rectangle runs from (-w/2, -h/2) to (w/2, h/2).
  GameObject* container(Vec2 size) {
    auto* go = GameObject::create("Container");
    go->addComponent<RectTransform>()->setSizeDelta(size);
    return go;
  }
  GameObject* item(GameObject* parent, const std::string& name, Vec2 size = {10, 10}) {
    auto* go = GameObject::create(name, parent);
    go->addComponent<RectTransform>()->setSizeDelta(size);
    return go;
  }
  // A size of -1 counts as not set: in the vertical test such widths add nothing to the
  // container's preferred width.
  LayoutElement* element(GameObject* go, float minW, float prefW, float flexW, float prefH = -1) {
    auto* le = go->addComponent<LayoutElement>();
    le->setMinWidth(minW);
    le->setPreferredWidth(prefW);
    le->setFlexibleWidth(flexW);
    le->setPreferredHeight(prefH);
    return le;
  }
  // The child's rectangle in its parent's units.
  Rect placed(GameObject* go) {
    RectTransform* r = rect(go);
    Vec3 p = r->localPosition();
    Rect own = r->rect();
    // The own rectangle is measured from the pivot, so adding the local position gives the
    // lower-left corner in the parent's units. A centred 10 by 10 item at the origin gives {-5,
    // -5, 10, 10}.
    return {p.x + own.x, p.y + own.y, own.width, own.height};
  }
  void expectRect(GameObject* go, Rect want) {
    SCOPED_TRACE(go->name());
    Rect got = placed(go);
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
  }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksControlledChildrenFromTheTop) {
  GameObject* box = container({200, 500});
  auto* v = box->addComponent<VerticalLayoutGroup>();
  v->setPadding({10, 10, 20, 0});
  v->setSpacing(5);
  // Otherwise the spare height would be shared out among the children, and they would not keep
  // their preferred heights.
  v->setChildForceExpandHeight(false);
  GameObject* a = item(box, "A");
  element(a, -1, -1, -1, 50);
  GameObject* b = item(box, "B");
  element(b, -1, -1, -1, 80);
  GameObject* c = item(box, "C");
  frames(1);
  // Padding takes 10 on each side, leaving a width of 180, and 20 at the top, so A starts at 250 -
  // 20 = 230 and ends at 180. B ends at 180 - 5 - 80 = 95. C has no layout element and gets height
  // 0 at 95 - 5 = 90.
  expectRect(a, {-90, 180, 180, 50});
  expectRect(b, {-90, 95, 180, 80});
  expectRect(c, {-90, 90, 180, 0});
  EXPECT_FLOAT_EQ(LayoutUtility::preferredHeight(*rect(box)), 20 + 50 + 5 + 80 + 5 + 0);
  // No child asks for a width, so only the left and right padding remains.
  EXPECT_FLOAT_EQ(LayoutUtility::preferredWidth(*rect(box)), 20);
}

TEST_F(LayoutGroupTest, HorizontalGroupAlignsChildrenItDoesNotSize) {
  GameObject* box = container({400, 100});
  auto* h = box->addComponent<HorizontalLayoutGroup>();
  // With control and expansion off, the group only moves the children, and they keep the sizes
  // given to item().
  h->setChildControlWidth(false);
  h->setChildControlHeight(false);
  h->setChildForceExpandWidth(false);
  h->setChildForceExpandHeight(false);
  h->setSpacing(10);
  h->setChildAlignment(TextAnchor::UpperRight);
  GameObject* a = item(box, "A", {50, 40});
  GameObject* b = item(box, "B", {60, 30});
  GameObject* c = item(box, "C", {70, 20});
  frames(1);
  // The row is 50 + 10 + 60 + 10 + 70 = 200 wide and ends at the right edge, x = 200, so it starts
  // at 0. Each child hangs from the top edge at y = 50, which puts A's bottom at 50 - 40 = 10.
  expectRect(a, {0, 10, 50, 40});
  expectRect(b, {60, 20, 60, 30});
  expectRect(c, {130, 30, 70, 20});

  h->setChildAlignment(TextAnchor::LowerLeft);
  frames(1);
  expectRect(a, {-200, -50, 50, 40});
  // From the left edge, C starts at -200 + 50 + 10 + 60 + 10 = -70, and all children now stand on
  // the bottom edge at -50.
  expectRect(c, {-70, -50, 70, 20});
}

TEST_F(LayoutGroupTest, SpaceIsSharedByMinPreferredAndFlexibleSizes) {
  struct Case {
    float width;
    float a, b;
  };
  // A: min 50, preferred 100, flexible 1. B: min 50, preferred 50, flexible 2.
  const Case cases[] = {
      {300, 150, 150},  // surplus over preferred goes by flexible share
      {150, 100, 50},   // exactly preferred
      {125, 75, 50},    // between min and preferred: each halfway
      {80, 50, 50},     // below the minimum: minimum (overflows)
  };
  // At 300 the surplus over the preferred 150 is split 1 to 2, giving A 100 + 50 and B 50 + 100.
  // At 125 there is 25 to spare over the minimum of 100, half of the 50 that the preferred sizes
  // would need: A gets 50 + 25, while B's minimum and preferred size are equal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    GameObject* box = container({c.width, 50});
    auto* h = box->addComponent<HorizontalLayoutGroup>();
    h->setChildForceExpandWidth(false);
    GameObject* a = item(box, "A");
    element(a, 50, 100, 1);
    GameObject* b = item(box, "B");
    element(b, 50, 50, 2);
    // Lays out at once, so the sizes can be read without running a frame.
    LayoutRebuilder::forceRebuildLayoutImmediate(*rect(box));
    EXPECT_NEAR(placed(a).width, c.a, 0.01f);
    EXPECT_NEAR(placed(b).width, c.b, 0.01f);
    // B begins where A ends, even at width 80, where the two together take 100 and overflow.
    EXPECT_NEAR(placed(b).x, placed(a).x + c.a, 0.01f);
    World::current().destroyImmediate(box);
  }
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
  GameObject* box = container({400, 400});
  auto* g = box->addComponent<GridLayoutGroup>();
  g->setCellSize({100, 50});
  g->setSpacing({10, 10});
  g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->setConstraintCount(2);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(item(box, "Cell" + std::to_string(i)));
  frames(1);
  // Rectangle top-left is (-200, 200).
  expectRect(cells[0], {-200, 150, 100, 50});
  // One column is 100 + 10 = 110 wide and one row 50 + 10 = 60 high, so the second cell starts at
  // -200 + 110 = -90 and the second row at 150 - 60 = 90.
  expectRect(cells[1], {-90, 150, 100, 50});
  expectRect(cells[2], {-200, 90, 100, 50});
  expectRect(cells[4], {-200, 30, 100, 50});
  // Two columns need 2 * 100 + 10 = 210. Five cells fill three rows, which need 3 * 50 + 2 * 10 =
  // 170.
  EXPECT_FLOAT_EQ(LayoutUtility::preferredWidth(*rect(box)), 210);
  EXPECT_FLOAT_EQ(LayoutUtility::preferredHeight(*rect(box)), 170);

  g->setStartCorner(GridLayoutGroup::Corner::UpperRight);
  frames(1);
  // Only the filling order is mirrored. The block of two columns stays at the left, so the first
  // cell moves to x = -90 and not to the container's right edge.
  expectRect(cells[0], {-90, 150, 100, 50});
  expectRect(cells[1], {-200, 150, 100, 50});
}

TEST_F(LayoutGroupTest, FittedContentGrowsAndShrinksWithItsChildren) {
  GameObject* content = container({300, 10});
  auto* v = content->addComponent<VerticalLayoutGroup>();
  v->setPadding({0, 0, 5, 5});
  v->setSpacing(10);
  v->setChildForceExpandHeight(false);
  content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<GameObject*> rows;
  for (int i = 0; i < 3; ++i) {
    rows.push_back(item(content, "Row" + std::to_string(i)));
    element(rows.back(), -1, -1, -1, 40);
  }
  frames(1);
  // Three rows, two gaps and the padding: 3 * 40 + 2 * 10 + 5 + 5 = 150. A fourth row adds 40 and
  // one more gap, giving 200.
  EXPECT_FLOAT_EQ(rect(content)->rect().height, 150);

  rows.push_back(item(content, "Row3"));
  element(rows.back(), -1, -1, -1, 40);
  frames(1);
  EXPECT_FLOAT_EQ(rect(content)->rect().height, 200);

  rows[1]->setActive(false);
  frames(1);
  // An inactive row gives up its gap as well as its height, so the total is back to that of three
  // rows.
  EXPECT_FLOAT_EQ(rect(content)->rect().height, 150);
  // Row2 moves up to sit right below Row0: one gap of 10, then its own height of 40.
  expectRect(rows[2], {-150, placed(rows[0]).y - 10 - 40, 300, 40});

  rows[3]->getComponent<LayoutElement>()->setIgnoreLayout(true);
  rect(rows[3])->setSizeDelta({20, 20});
  frames(1);
  // The ignored row no longer counts, which leaves 2 * 40 + 10 + 10 = 100. It also keeps the size
  // set by hand, because the group does not touch it.
  EXPECT_FLOAT_EQ(rect(content)->rect().height, 100);
  EXPECT_EQ(rect(rows[3])->rect().size(), (Vec2{20, 20}));

  rows[0]->getComponent<LayoutElement>()->setPreferredHeight(90);
  frames(1);
  // A changed preferred height must reach the fitter as well: 90 + 40 + 10 + 10 = 150.
  EXPECT_FLOAT_EQ(rect(content)->rect().height, 150);
}

TEST_F(LayoutGroupTest, FittedTextFollowsItsContent) {
  GameObject* label = container({10, 10});
  auto* text = label->addComponent<Text>();
  text->setFontSize(20);
  text->setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  auto* fit = label->addComponent<ContentSizeFitter>();
  fit->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fit->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  text->setText("Go");
  frames(1);
  Rect shortRect = rect(label)->rect();
  EXPECT_GT(shortRect.width, 10);
  EXPECT_GT(shortRect.height, 15);
  text->setText("Go on, go further");
  frames(1);
  EXPECT_GT(rect(label)->rect().width, shortRect.width * 3);
  // Without wrapping, the longer text stays on one line, so only the width grows.
  EXPECT_FLOAT_EQ(rect(label)->rect().height, shortRect.height);

  // Wrapped at a fixed width, more words take more lines.
  text->setHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
  // The horizontal fit must be off, or the fitter would replace the width of 60 set below and
  // there would be nothing to wrap against.
  fit->setHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
  rect(label)->setSizeDelta({60, 10});
  frames(1);
  // Two lines would be about twice the height of one, so the factor 2.5 asks for at least a third
  // line.
  EXPECT_GT(rect(label)->rect().height, shortRect.height * 2.5f);
}

}  // namespace
