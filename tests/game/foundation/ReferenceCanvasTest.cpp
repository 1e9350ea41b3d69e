// Reference-canvas points (640 x 1136, origin top left) land on the same place of the picture in any
// screen: the canvas is fitted whole and centred.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "game/foundation/ReferenceCanvas.h"

namespace {

using engine::Vec2;
using game::ReferenceCanvas;

TEST(ReferenceCanvasTest, PointsMapIntoTheFittedCentredCanvasAndBack) {
  struct Case {
    int width, height;
    Vec2 reference, screen;
  };
  const Case cases[] = {
      {640, 1136, {0, 0}, {0, 1136}},          // the reference screen: y turns up
      {640, 1136, {320, 568}, {320, 568}},
      {640, 1136, {640, 1136}, {640, 0}},
      {320, 568, {100, 100}, {50, 518}},       // half size
      {1280, 1136, {0, 0}, {320, 1136}},       // wider: bars left and right
      {640, 2272, {0, 0}, {0, 1704}},          // taller: bars above and below
      {640, 2272, {320, 568}, {320, 1136}},
  };
  for (const Case& c : cases) {
    engine::Screen::set(c.width, c.height, 96);
    const Vec2 s = ReferenceCanvas::ToScreen(c.reference);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.width << "x" << c.height;
    const Vec2 back = ReferenceCanvas::FromScreen(s);
    EXPECT_NEAR(back.x, c.reference.x, 1e-3);
    EXPECT_NEAR(back.y, c.reference.y, 1e-3);
  }
  engine::Screen::set(320, 568, 96);
  EXPECT_FLOAT_EQ(ReferenceCanvas::ScreenToReferenceLength(15), 30) << "a 30-pixel swipe is 15 screen pixels here";
  engine::Screen::set(640, 1136, 96);
}

}  // namespace
