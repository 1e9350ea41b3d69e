/*
 * Draws small UI scenes into the offscreen renderer and checks single pixels of the result. A test
 * builds its canvas with the fixture's helpers, runs at least one frame so the scene is drawn, and
 * then takes a Pixels copy. The copy must come after the frame, since it does not follow later
 * drawing. Positions are screen pixels with y up, and a box centred on the canvas has its middle
 * at (320, 568). The black backdrop makes undrawn areas read as 0 and turns alpha into brightness.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "UiTestKit.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Reads back what the offscreen renderer drew last.
class Pixels {
 public:
  // Takes ownership of the surface, which the destructor frees.
  explicit Pixels(Renderer& r) : s_(r.painter().readPixels()) {}
  ~Pixels() { SDL_FreeSurface(s_); }
  // A copy would free the same surface twice.
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;
  // Screen pixels with y up.
  Color at(int x, int y) const {
    // The surface stores its rows from the top down, so y is flipped: y = 0 reads row h - 1. The
    // pitch is the row length in bytes and may exceed four times the width. The point must lie
    // within the surface.
    auto* row = static_cast<const uint8_t*>(s_->pixels) + static_cast<ptrdiff_t>(s_->h - 1 - y) * s_->pitch;
    const uint8_t* p = row + x * 4;
    return Color::rgba8(p[0], p[1], p[2], p[3]);
  }

 private:
  SDL_Surface* s_;
};

// Paints the upper corners of every quad red and the lower ones blue.
class RedOverBlue : public Component, public MeshEffect {
 public:
  const char* typeName() const override { return "RedOverBlue"; }
  void ModifyMesh(std::vector<UIVertex>& vertices) const override {
    // The mesh is passed in whatever the component's state, so the effect itself has to leave it
    // alone when switched off.
    if (!isActiveAndEnabled()) return;
    for (size_t i = 0; i < vertices.size(); ++i) {
      // A quad is six vertices, two triangles. Numbers 0, 1 and 5 are its upper corners and 2, 3
      // and 4 its lower ones, so vertex 7 is number 1 of the second quad and turns red.
      size_t k = i % 6;
      vertices[i].color = (k == 0 || k == 1 || k == 5) ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1);
    }
  }
};

class UiDrawTest : public ui_test::UiFixture {
 protected:
  std::vector<std::filesystem::path> assetRoots() const override {
    // Three roots: the test fixtures, the source assets and the built assets.
    return {std::string(SWEETMATCH_TEST_DIR) + "/engine/fixtures", SWEETMATCH_SOURCE_ASSETS, SWEETMATCH_BUILD_ASSETS};
  }
  void SetUp() override {
    UiFixture::SetUp();
    engine->renderer().setBackdrop(Color::black());
  }
  // The pixel at a point of a 200 x 200 box centred on the screen, given in 0..1 of the box.
  static Vec2 inBox(Vec2 t) { return {220 + 200 * t.x, 468 + 200 * t.y}; }
  // The box is white on black, so the red channel alone tells drawn from undrawn.
  bool lit(const Pixels& px, Vec2 t) {
    Vec2 p = inBox(t);
    return px.at(static_cast<int>(p.x), static_cast<int>(p.y)).r8() > 128;
  }
};

TEST_F(UiDrawTest, FillMethodsDrawTheRightPartOfTheImage) {
  GameObject* ui = canvas("UI");
  // The new variable hides the helper of the same name even inside its own initialiser, hence the
  // explicit this.
  GameObject* box = this->box(ui, "Fill", {0, 0}, {200, 200});
  auto* img = box->getComponent<Image>();
  img->setType(Image::Type::Filled);

  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vec2> filled, empty;
  };
  // Points are picked well away from the fill's edge. Clockwise from the bottom, a quarter of a
  // full circle covers the lower left, so (0.25, 0.25) is lit and the other three quarters are
  // dark; anticlockwise it is the lower right.
  const Case cases[] = {
      {"horizontal from left", FillMethod::Horizontal, 0, true, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
      {"horizontal from right", FillMethod::Horizontal, 1, true, 0.25f, {{0.9f, 0.5f}}, {{0.6f, 0.5f}, {0.1f, 0.5f}}},
      {"vertical from top", FillMethod::Vertical, 1, true, 0.3f, {{0.5f, 0.9f}}, {{0.5f, 0.5f}, {0.5f, 0.1f}}},
      {"vertical from bottom", FillMethod::Vertical, 0, true, 0.3f, {{0.5f, 0.1f}}, {{0.5f, 0.5f}}},
      {"radial 360 from bottom, clockwise", FillMethod::Radial360, 0, true, 0.25f, {{0.25f, 0.25f}},
       {{0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}},
      {"radial 360 from bottom, anticlockwise", FillMethod::Radial360, 0, false, 0.25f, {{0.75f, 0.25f}},
       {{0.25f, 0.25f}, {0.75f, 0.75f}}},
      {"radial 360 from top, half", FillMethod::Radial360, 2, true, 0.5f, {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
      {"radial 90 from lower left, half", FillMethod::Radial90, 0, true, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
      {"radial 180 from bottom, half", FillMethod::Radial180, 0, true, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
      {"empty", FillMethod::Radial360, 0, true, 0, {}, {{0.5f, 0.5f}, {0.25f, 0.25f}}},
      {"full", FillMethod::Radial180, 3, false, 1, {{0.05f, 0.05f}, {0.95f, 0.95f}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    img->setFillMethod(c.method);
    img->setFillOrigin(c.origin);
    img->setFillClockwise(c.clockwise);
    img->setFillAmount(c.amount);
    frames(1);
    // Read anew for each case, because the image is redrawn with the new settings.
    Pixels px(engine->renderer());
    for (Vec2 t : c.filled) EXPECT_TRUE(lit(px, t)) << t.x << "," << t.y;
    for (Vec2 t : c.empty) EXPECT_FALSE(lit(px, t)) << t.x << "," << t.y;
  }
}

TEST_F(UiDrawTest, AlphaGroupsFadeAndMasksClipWhatIsBelowThem) {
  GameObject* ui = canvas("UI");
  GameObject* window = box(ui, "Window", {0, 0}, {200, 200}, Color::black());
  window->addComponent<RectMask2D>();
  // Spans 20 to 620 across, while the masking window spans 220 to 420. A pixel at x = 500 lies on
  // this box but outside the window, so it must stay dark.
  box(window, "Wide", {0, 0}, {600, 50});
  GameObject* faded = box(ui, "Faded", {0, 300}, {100, 100});
  faded->addComponent<CanvasGroup>()->setAlpha(0.5f);
  frames(1);
  Pixels px(engine->renderer());
  EXPECT_EQ(px.at(320, 568).r8(), 255);  // inside the window
  EXPECT_EQ(px.at(500, 568).r8(), 0);    // clipped
  // White at half alpha over black gives about 128.
  EXPECT_NEAR(px.at(320, 868).r8(), 128, 2);
}

// Loads a template with many widgets, checks a few values of its layout and saves a picture. The
// picture is not compared with a reference: saving has to succeed and two pixels have to match.
TEST_F(UiDrawTest, ScreenshotOfEveryWidget) {
  GameObject* showcase = Templates::instantiate("test/Showcase", nullptr);
  ASSERT_NE(showcase, nullptr) << Templates::lastError();
  frames(3);
  auto* slider = showcase->find("Controls/Slider")->getComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 0.65f);
  // Rows stacked by the layout group: the content grew to hold them.
  EXPECT_FLOAT_EQ(rect(showcase->find("List/Content"))->rect().height, 16 + 5 * 60 + 4 * 10 + 16);

  std::filesystem::path file = std::filesystem::path(SWEETMATCH_BIN_DIR) / ".." / "ui_showcase.png";
  ASSERT_TRUE(engine->renderer().saveScreenshot(file));
  Pixels px(engine->renderer());
  Color background = Color::rgba8(0x3A, 0x24, 0x50);
  EXPECT_EQ(px.at(5, 5), background);
  // 60 pixels below the top edge, as y counts upwards.
  EXPECT_NE(px.at(320, 1136 - 60), background);  // the panel
}

}  // namespace

TEST_F(UiDrawTest, MeshEffectsRecolourWhatTheGraphicDrawsUnderItsGroupAlpha) {
  GameObject* ui = canvas("UI");
  // Starts out green so that any green left in the middle would show the effect tinting the colour
  // where it should replace it.
  GameObject* plain = box(ui, "Plain", {0, 0}, {200, 200}, Color(0, 1, 0, 1));
  plain->addComponent<RedOverBlue>();
  GameObject* faded = box(ui, "Faded", {0, 300}, {100, 100});
  faded->addComponent<RedOverBlue>();
  faded->addComponent<CanvasGroup>()->setAlpha(0.5f);
  GameObject* untouched = box(ui, "Untouched", {0, -300}, {100, 100}, Color(0, 1, 0, 1));
  frames(1);
  Pixels px(engine->renderer());
  // The effect's colours replace the graphic's green, blending from top to bottom.
  Color top = px.at(320, 665), bottom = px.at(320, 471), middle = px.at(320, 568);
  // The box reaches from 468 to 668, so 665 and 471 lie three pixels inside its edges, where the
  // blend is nearly pure. Half way, red and blue are equal at about 128.
  EXPECT_GT(top.r8(), 240);
  EXPECT_LT(top.b8(), 15);
  EXPECT_GT(bottom.b8(), 240);
  EXPECT_LT(bottom.r8(), 15);
  EXPECT_NEAR(middle.r8(), 128, 8);
  EXPECT_EQ(middle.g8(), 0);
  // Near the top of the faded box, which spans 818 to 918, the red is almost full, and the group's
  // alpha of 0.5 halves it.
  EXPECT_NEAR(px.at(320, 915).r8(), 128, 8) << "the group's alpha still applies";
  EXPECT_EQ(px.at(320, 268), Color(0, 1, 0, 1)) << "a graphic without effects keeps its colour";
  (void)untouched;
}

TEST_F(UiDrawTest, ASwitchedOffMeshEffectLeavesRichTextColoursAlone) {
  GameObject* ui = canvas("UI");
  GameObject* label = GameObject::create("Label", ui);
  label->addComponent<RectTransform>()->setSizeDelta({400, 120});
  auto* text = label->addComponent<Text>();
  text->setFontSize(80);
  text->setColor(Color::white());
  text->setText("<color=#00FF00>MMMM</color>");
  // Disabled before the first frame, so its early return is what this test exercises.
  label->addComponent<RedOverBlue>()->setEnabled(false);
  frames(1);
  Pixels px(engine->renderer());
  int green = 0, other = 0;
  // Covers exactly the label's 400 x 120 rectangle around the centre.
  for (int y = 508; y < 628; ++y)
    for (int x = 120; x < 520; ++x) {
      Color c = px.at(x, y);
      if (c.g8() > 200 && c.r8() < 40 && c.b8() < 40) ++green;
      // White text would raise red and blue, and the effect would raise one of them, so both
      // mistakes are caught here.
      if (c.r8() > 100 || c.b8() > 100) ++other;
    }
  EXPECT_GT(green, 200) << "the tag's green shows";
  EXPECT_EQ(other, 0) << "neither the effect's colours nor the text's own white";
}


TEST_F(UiDrawTest, ALabelFittedToItsTextStaysOnOneLineAtAnyCanvasScale) {
  // Glyph widths do not follow the pixel size exactly; a label sized to its preferred width must
  // still hold its words when drawn at the window's scale.
  const char* labels[] = {"Level 1", "Open panel", "Play now!", "Daily reward", "Try again soon"};
  for (float scale : {0.55f, 0.85f, 1.3f}) {
    for (const char* words : labels) {
      SCOPED_TRACE(std::string(words) + " at " + std::to_string(scale));
      GameObject* ui = canvas("UI");
      ui->getComponent<Canvas>()->setScaleFactor(scale);
      GameObject* label = GameObject::create("Label", ui);
      // Far too narrow for the words, so the fitter has to widen the label before they fit on a
      // line.
      label->addComponent<RectTransform>()->setSizeDelta({10, 40});
      auto* text = label->addComponent<Text>();
      text->setFontSize(24);
      text->setColor(Color::white());
      // Lets a wrapped second line be drawn below the first where the scan can find it, instead of
      // being cut off.
      text->setVerticalOverflow(Text::VerticalWrapMode::Overflow);
      text->setText(words);
      label->addComponent<ContentSizeFitter>()->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
      frames(3);
      Pixels px(engine->renderer());
      int top = -1, bottom = -1;
      for (int y = 368; y < 768; ++y)
        for (int x = 0; x < 640; ++x)
          if (px.at(x, y).r8() > 128) {
            // Rows are scanned upwards, so the first lit one is the bottom of the text and the
            // last one its top.
            if (bottom < 0) bottom = y;
            top = y;
          }
      // Dividing by the scale turns pixels back into canvas units. One line of size 24 stays under
      // 36 units, while two lines would be taller.
      EXPECT_LT(static_cast<float>(top - bottom) / scale, 1.5f * 24) << "wrapped onto a second line";
      // Removed at once, or the old label would still be in the picture of the next case.
      World::current().destroyImmediate(ui);
    }
  }
}
