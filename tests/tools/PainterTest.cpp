/*
 * Paints the standard sprite table once into a temporary folder and checks the PNGs and
 * sprites.json that come out. The fixture owns the folder, and its tests reload images and
 * manifest from disk, so they judge what was written and not what was held in memory. They compare
 * sizes and borders, look for ink and for cut edges, and measure candy outlines for likeness. The
 * last test paints tiny tables of its own to see what a second run deletes.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempDir.h"
#include "tools/paint/Painter.h"
#include "tools/paint/SpriteTable.h"

namespace {

using paint::Painter;
using paint::SpriteTable;

// A cairo 32-bit pixel is a machine word with alpha in its top byte, so on a little-endian machine
// byte 3 holds alpha. The result runs from 0 to 1. The caller must keep x and y inside the image,
// as nothing is checked here.
double alphaAt(cairo_surface_t* s, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(s);
  // Rows may be padded, so the step between rows is the stride and not width * 4.
  int stride = cairo_image_surface_get_stride(s);
  return data[y * stride + x * 4 + 3] / 255.0;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is never scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Everything is painted once for the suite: it is the slow part.
class PaintedSprites : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing_support::TempDir();
    Painter::writeAll(SpriteTable::standard(), dir_->path());
  }
  // Deleting the TempDir also removes the painted folder, so it has to wait until the last test
  // has read its images.
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static nlohmann::json manifest() {
    std::ifstream in(dir_->path() / "sprites.json");
    return nlohmann::json::parse(in);
  }
  // When a file is missing or unreadable cairo returns a surface in an error state and not null,
  // which is why the manifest test checks the status before it uses the size.
  static paint::Surface png(const std::string& name) {
    return paint::Surface(cairo_image_surface_create_from_png((dir_->path() / (name + ".png")).c_str()));
  }
  static testing_support::TempDir* dir_;
};

testing_support::TempDir* PaintedSprites::dir_ = nullptr;

TEST_F(PaintedSprites, ManifestDescribesEveryPngAsWritten) {
  nlohmann::json m = manifest();
  SpriteTable t = SpriteTable::standard();
  // Equal counts here, together with the lookup of each name below, rule out manifest entries that
  // have no sprite.
  ASSERT_EQ(m.size(), t.sprites().size());
  for (const auto& def : t.sprites()) {
    SCOPED_TRACE(def.name);
    ASSERT_TRUE(m.contains(def.name));
    const auto& e = m[def.name];
    paint::Surface s = png(def.name);
    ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(e["w"].get<int>(), cairo_image_surface_get_width(s.get()));
    EXPECT_EQ(e["h"].get<int>(), cairo_image_surface_get_height(s.get()));
    EXPECT_EQ(e["scale"].get<int>(), 2);
    ASSERT_EQ(e["pivot"].size(), 2u);
    for (double p : e["pivot"]) {
      EXPECT_GE(p, 0.0);
      EXPECT_LE(p, 1.0);
    }
    ASSERT_EQ(e["border"].size(), 4u);
    // Borders 0 and 2 share the width, 1 and 3 the height, and each pair must leave at least one
    // pixel to stretch. For ui_panel 76 + 76 = 152, so the image must be at least 153 pixels wide.
    EXPECT_LT(e["border"][0].get<int>() + e["border"][2].get<int>(), e["w"].get<int>());
    EXPECT_LT(e["border"][1].get<int>() + e["border"][3].get<int>(), e["h"].get<int>());
  }
  EXPECT_EQ(m["ui_panel"]["border"], nlohmann::json::array({76, 80, 76, 72}));
}

TEST_F(PaintedSprites, EverySpriteHasInkAndFreeStandingOnesAreNotCutAtTheEdge) {
  SpriteTable table = SpriteTable::standard();
  for (const auto& def : table.sprites()) {
    SCOPED_TRACE(def.name);
    paint::Surface s = png(def.name);
    int w = cairo_image_surface_get_width(s.get());
    int h = cairo_image_surface_get_height(s.get());
    double most = 0;
    double edge = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        double a = alphaAt(s.get(), x, y);
        most = std::max(most, a);
        // Only the outermost ring of pixels counts towards edge, while most covers the whole
        // image.
        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
          edge = std::max(edge, a);
        }
      }
    }
    EXPECT_GT(most, 0.5);
    // Tiles, frame pieces, backgrounds, the bands and the advertisement card that run off the screen and
    // the ribbon and yarn pieces that join at the cell's edge meet their neighbours or the screen's edge;
    // everything else, shadow included, must fit inside its canvas.
    bool fullBleed = startsWith(def.name, "tile_") || startsWith(def.name, "frame_") || startsWith(def.name, "bg_") ||
                     def.name == "ui_hud_bar" || def.name == "ui_message_band" ||
                     def.name == "ui_panel_standin_card" || def.name == "ui_panel_standin_cta" ||
                     (startsWith(def.name, "blocker_ribbon_") && def.name != "blocker_ribbon_roller") ||
                     def.name == "blocker_yarn_strand";
    if (!fullBleed) {
      // A faint trace of shadow may reach the border, but a quarter of full alpha or more there
      // means the drawing was cut off.
      EXPECT_LT(edge, 0.25);
    }
  }
}

// Distance from the ink's centroid to its edge at 90 angles, divided by the mean, so the
// profile describes the outline and not its size.
std::vector<double> radialProfile(cairo_surface_t* s) {
  int w = cairo_image_surface_get_width(s);
  int h = cairo_image_surface_get_height(s);
  double cx = 0;
  double cy = 0;
  double n = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The high threshold keeps soft shadows and blurred rims out of the centroid. At least one
      // pixel must pass it, because n divides the sums below.
      if (alphaAt(s, x, y) > 0.6) {
        cx += x;
        cy += y;
        ++n;
      }
    }
  }
  cx /= n;
  cy /= n;
  std::vector<double> r;
  double sum = 0;
  // One ray every 4 degrees. The order of the rays is the same for each image, so entry k of two
  // profiles can be compared directly.
  for (int k = 0; k < 90; ++k) {
    double a = k * 2 * 3.14159265358979 / 90;
    double d = 0;
    // Walks outwards a quarter pixel at a time and stops at the first pixel that is not ink, so a
    // hole or notch ends the ray even if there is ink beyond it.
    while (true) {
      int x = static_cast<int>(std::lround(cx + d * std::cos(a)));
      int y = static_cast<int>(std::lround(cy + d * std::sin(a)));
      // The bounds tests must come before alphaAt, which would otherwise read outside the image
      // when ink reaches the edge.
      if (x < 0 || y < 0 || x >= w || y >= h || alphaAt(s, x, y) <= 0.6) {
        break;
      }
      d += 0.25;
    }
    r.push_back(d);
    sum += d;
  }
  for (double& v : r) {
    // After this the profile averages 1: a ray of 40 pixels where the mean is 50 becomes 0.8,
    // whatever the size of the candy.
    v /= sum / r.size();
  }
  return r;
}

TEST_F(PaintedSprites, SixCandyColoursHaveSixDifferentSilhouettes) {
  const char* colours[] = {"red", "orange", "yellow", "green", "blue", "purple"};
  std::vector<std::vector<double>> profiles;
  for (const char* c : colours) {
    paint::Surface s = png(std::string("candy_") + c);
    profiles.push_back(radialProfile(s.get()));
  }
  // Compares each pair once, 15 pairs for six colours, and keeps the largest gap at any one angle.
  // Nothing is rotated to fit, so a turned copy of a shape counts as different.
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    for (std::size_t j = i + 1; j < profiles.size(); ++j) {
      double most = 0;
      for (std::size_t k = 0; k < profiles[i].size(); ++k) {
        most = std::max(most, std::fabs(profiles[i][k] - profiles[j][k]));
      }
      // A circle and a hexagon, the closest pair, differ by about 7% somewhere on the outline.
      EXPECT_GT(most, 0.05) << colours[i] << " vs " << colours[j];
    }
  }
}

TEST(Painter, RemovesPngsOfSpritesThatLeftTheTableButKeepsOtherFiles) {
  testing_support::TempDir dir;
  // A 2 by 2 square one unit in from the corner, enough to make a valid sprite that paints
  // quickly.
  auto dot = [](cairo_t* cr, double, double) {
    cairo_rectangle(cr, 1, 1, 2, 2);
    cairo_fill(cr);
  };
  SpriteTable before;
  before.add({"keep_me", 4, 4, {0.5, 0.5}, {0, 0, 0, 0}, dot});
  before.add({"gone_soon", 4, 4, {0.5, 0.5}, {0, 0, 0, 0}, dot});
  Painter::writeAll(before, dir.path());
  std::ofstream(dir / "real_art.png") << "not ours";

  SpriteTable after;
  after.add({"keep_me", 4, 4, {0.5, 0.5}, {0, 0, 0, 0}, dot});
  // Painting the smaller table into the same folder must delete gone_soon.png, which the first run
  // made, and spare real_art.png, which it did not.
  Painter::writeAll(after, dir.path());

  EXPECT_TRUE(std::filesystem::exists(dir / "keep_me.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "gone_soon.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "real_art.png"));
}

}  // namespace
